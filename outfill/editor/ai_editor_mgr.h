// The process-wide editor manager behind the JavaScript functions: it owns the current editor and three
// serial queues, and turns every request into queued steps whose results reach the caller's callbacks.
// "AiEditorMgr" runs editor steps, "DoExpandMgr" the expansions, "AiEditorMgrNfy" the notifications.
// Callbacks are called on the queue threads; nothing here waits on the caller's thread.
#ifndef OUTFILL_EDITOR_AI_EDITOR_MGR_H
#define OUTFILL_EDITOR_AI_EDITOR_MGR_H

#include <multimedia/image_framework/image/picture_native.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "editor/ai_editor.h"
#include "outfill_records.h"
#include "tasks/kvt_task_manager.h"

using ReadyCallback = std::function<void(bool)>;

class AiEditorMgr : public std::enable_shared_from_this<AiEditorMgr> {
public:
    static std::shared_ptr<AiEditorMgr> GetInstance();

    // Made through std::make_shared (steps hold the manager weakly); the module uses GetInstance.
    AiEditorMgr();
    ~AiEditorMgr();
    AiEditorMgr(const AiEditorMgr &) = delete;
    AiEditorMgr &operator=(const AiEditorMgr &) = delete;

    // `picture` is the converted JavaScript pixel map, null when the conversion failed (-100000).
    int32_t CreateAiEditor(std::shared_ptr<PixelMapRes> picture, int32_t srcPixelFormat, bool importFlag,
                           bool unusedFlag, ReadyCallback callback);
    void DestroyAiEditor();
    // The compose task's id, or -1 without a ready editor.
    int64_t GetInitExpandImageInfo(InitInfoCallback callback, bool isCompose);
    bool CancelInitExpandImageInfo(uint64_t id);
    void DoOutfill(const OutfillParams &params, ExpandResultCallback callback);
    bool CancelOutfill();

    // Returns once the manager's queues and the effect's init queue have run what they hold.
    void DrainQueues();

    static int32_t ConvertInitError(int32_t initError);
    static std::string GenerateExpandResJSON(const std::string &type, int32_t code);

private:
    static std::shared_ptr<AiEditorMgr> m_instance;
    static OH_PictureNative *inputPicture;  // released when the manager ends
    static std::mutex &InputPictureMutex();

    // Queues `body` on `queue`; it runs only while the manager lives, else logs "<step> Ai Editor manager
    // is nullptr".
    void Queue(const std::shared_ptr<KvtTaskManager> &queue, const char *step, std::function<void(AiEditorMgr &)> body,
               const std::string &name = "");
    void CreateStep(const std::shared_ptr<PixelMapRes> &picture, bool importFlag, const ReadyCallback &callback);
    void PrepareImportAsync(const std::shared_ptr<PixelMapRes> &picture, const ReadyCallback &callback);
    bool CheckEditor(std::function<void()> fn, bool wait);
    void ResetAndSubmit(std::function<void()> fn, bool wait);
    // Waits until the notification queue ran what it holds (queue threads only).
    void ResetNfyEnv();
    // The compose task's one report when its init step cannot run; the callback goes with it.
    static void ReportInitFailure(const std::shared_ptr<ComposeExpandTask> &task);
    void GetInitExpandImageInfoAsync(const std::shared_ptr<ComposeExpandTask> &task, uint64_t id, bool isCompose);
    void DoOutfillAsync(const std::shared_ptr<AiEditor> &editor, ExpandTask *task);
    void CheckDoOutfillRet(const std::shared_ptr<AiEditor> &editor, int32_t ret, ExpandTask *&task);
    void Report(const std::shared_ptr<AiEditor> &editor, ExpandTask *&task, int32_t code,
                const std::shared_ptr<PixelMapRes> &image, const char *outcome);
    std::shared_ptr<AiEditor> Editor() const;

    mutable std::mutex m_editorMutex;
    std::shared_ptr<AiEditor> m_editor;  // released after the queues below (declared first)
    std::atomic<bool> m_editorReady{false};
    std::atomic<bool> m_importFlag{true};
    std::atomic<int32_t> m_srcPixelFormat{0};
    std::shared_ptr<KvtTaskManager> m_editorMgr;
    std::shared_ptr<KvtTaskManager> m_nfyMgr;
    std::shared_ptr<KvtTaskManager> m_doExpandMgr;
};

#endif

// The adapter to the platform's expansion filter: one effect "AIExpand" with one filter "Outfill", shared by
// every instance. Uploads the edited picture, reports the initial expansion info, runs expansions and reads
// the expanded picture back.
#ifndef OUTFILL_EXPAND_OUTFILL_EFFECT_H
#define OUTFILL_EXPAND_OUTFILL_EFFECT_H

#include <multimedia/image_effect/image_effect.h>
#include <multimedia/image_effect/image_effect_filter.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "outfill_records.h"
#include "tasks/kvt_task_manager.h"

constexpr int32_t kOutfillCancelled = -900001;

class OutfillEffect : public std::enable_shared_from_this<OutfillEffect> {
public:
    OutfillEffect();
    ~OutfillEffect();
    OutfillEffect(const OutfillEffect &) = delete;
    OutfillEffect &operator=(const OutfillEffect &) = delete;

    void Init(const std::shared_ptr<PixelMapRes> &picture);
    // Creates the shared effect and filter when missing: 0 or -100000.
    static int32_t InitOutfillEffect();
    void Deinit();

    // A new task in the table under a fresh id; the caller owns it until it is deleted (DeleteExpandTask).
    ExpandTask *CreateExpandTask(const OutfillParams &params, ExpandResultCallback callback);
    std::shared_ptr<ComposeExpandTask> CreateComposeExpandTask(InitInfoCallback callback);

    // Uploads the picture and asks the filter for the init info: the JSON text, or "" on failure.
    std::string DoInitExpandImageInfo(const std::shared_ptr<PixelMapRes> &picture, bool isCompose,
                                      const std::shared_ptr<ComposeExpandTask> &composeTask);
    // Queues the init-info step on "ExpandMgr"; the compose task's callback reports the text.
    int32_t InitExpandImageInfo(const std::shared_ptr<ComposeExpandTask> &composeTask,
                                const std::shared_ptr<PixelMapRes> &picture, uint64_t id, bool isCompose);
    // 0, -100000, or -900001 when the task was cancelled (the task is then deleted).
    int32_t DoOutfill(ExpandTask *task, const std::shared_ptr<PixelMapRes> &picture);

    std::shared_ptr<PixelMapRes> GetImage(ExpandTask *task);
    // The expanded picture scaled to at most 2048 a side, also stored into *out.
    std::shared_ptr<PixelMapRes> GetHighImage(ExpandTask *task, std::shared_ptr<PixelMapRes> *out);
    static int32_t CalcSampleSize(uint32_t width, uint32_t height);

    bool CancelOutfill();
    void RemoveExpandTaskById(uint64_t id);
    bool CancelInitExpandCompose(uint64_t id);
    // Removes the task from the table if it is still there and frees it and its pixels; null is ignored.
    void DeleteExpandTask(ExpandTask *task);
    // Frees a task that is in no table (its effect is gone) and its pixels; null is ignored.
    static void FreeExpandTask(ExpandTask *task);

    int32_t GetErrorCode() const;
    int32_t GetInitErrorCode() const;
    int32_t GetImageIndexId() const;
    std::string GetUserComment() const;

    static std::string GenerateExpandInitInfosJSON(const OutfillInfo &info);
    static const std::shared_ptr<KvtTaskManager> &ExpandInitManager() { return m_expandInitMgr; }

private:
    static OH_ImageEffect *m_effect;
    static OH_EffectFilter *m_filter;
    static std::mutex m_effectMutex;  // guards the creation of the two above
    // Held through each upload and each expansion run: the filter keeps the record pointers it was given
    // until its next run, so two threads must not interleave their set, start and get calls.
    static std::mutex m_runMutex;
    static std::shared_ptr<KvtTaskManager> m_expandInitMgr;

    void InitExpandImageInfoStep(const std::shared_ptr<ComposeExpandTask> &composeTask,
                                 const std::shared_ptr<PixelMapRes> &picture, uint64_t id, bool isCompose);

    bool m_initialized = false;
    std::shared_ptr<PixelMapRes> m_highResolutionImage;
    std::shared_ptr<PixelMapRes> m_scaledImage;
    std::unique_ptr<uint8_t[]> m_spareBuffer;
    std::atomic<int32_t> m_errorCode{0};
    std::atomic<int32_t> m_initErrorCode{0};
    std::atomic<int32_t> m_imageIndex{-1};
    std::string m_userComment;
    OH_NativeColorSpaceManager *m_colorSpace = nullptr;

    // One mutex for the table, the current id, the compose task and the cancel flags set through them.
    mutable std::mutex m_taskMutex;
    uint64_t m_currentTaskId = 0;
    // The task inside the filter's run, 0 between runs; changed, and tested before a cancel is sent, under
    // m_runningMutex.
    std::mutex m_runningMutex;
    uint64_t m_runningTaskId = 0;
    std::map<uint64_t, ExpandTask *> m_taskTable;
    uint64_t m_composeTaskId = 0;
    std::shared_ptr<ComposeExpandTask> m_composeExpandTask;
};

#endif

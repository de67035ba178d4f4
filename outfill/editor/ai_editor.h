// One editing session: the imported picture, the expansion effect and the result slots, with the
// operations the manager forwards to the effect.
#ifndef OUTFILL_EDITOR_AI_EDITOR_H
#define OUTFILL_EDITOR_AI_EDITOR_H

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "expand/outfill_effect.h"
#include "outfill_records.h"

enum AiEditorType : int32_t {
    AI_EDITOR_TP_EXPAND = 3,
    AI_EDITOR_TP_NONE = 4,
};

class AiEditor {
public:
    AiEditor();
    ~AiEditor();
    AiEditor(const AiEditor &) = delete;
    AiEditor &operator=(const AiEditor &) = delete;

    void SetType(AiEditorType type);
    AiEditorType GetType() const;
    // Creates the effect when missing and switches to expansion.
    bool InitExpandEffect();
    int32_t SetImport(std::shared_ptr<PixelMapRes> picture, bool importFlag);
    void ClearEditorData();

    ExpandTask *CreateExpandTask(const OutfillParams &params, ExpandResultCallback callback);
    std::shared_ptr<ComposeExpandTask> CreateComposeExpandTask(InitInfoCallback callback);
    bool CancelOutfill();
    bool CancelInitExpandCompose(uint64_t id);
    std::shared_ptr<PixelMapRes> GetHighImage(ExpandTask *task);
    void RemoveExpandTaskById(uint64_t id);
    // Frees the task once: through the effect's table when there is an effect.
    void DeleteExpandTask(ExpandTask *task);
    int32_t GetExpandErrorCode();
    int32_t GetExpandInitErrorCode();

    int32_t InitExpandImageInfo(const std::shared_ptr<ComposeExpandTask> &task, uint64_t id, bool isCompose);
    int32_t DoOutfill(ExpandTask *task);

private:
    // The effect when the editor expands; null (logged with `wrongType`) otherwise.
    std::shared_ptr<OutfillEffect> ExpandEffect(const char *wrongType);
    std::shared_ptr<OutfillEffect> Effect();
    // Switches to expansion and takes the effect and the picture a run needs; false (logged) without them.
    bool PrepareRun(const char *noPicture, std::shared_ptr<OutfillEffect> *effect,
                    std::shared_ptr<PixelMapRes> *picture);

    mutable std::mutex m_mutex;  // guards every field below
    AiEditorType m_type = AI_EDITOR_TP_NONE;
    std::shared_ptr<OutfillEffect> m_outfillEffect;
    std::shared_ptr<PixelMapRes> m_exportPixelMap;
    std::array<std::shared_ptr<PixelMapRes>, 3> m_results;  // [1] receives the high image
    bool m_importFlag = true;
};

#endif

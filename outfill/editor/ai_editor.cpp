/*
 * Keeps the state of one editing session behind a single mutex and forwards expansion work to the
 * effect. The methods copy the shared pointers under the lock and call the effect after releasing
 * it, so a long run does not block the other methods, and the copy keeps the effect alive if the
 * session is cleared meanwhile. Before expansion tasks can be created the type must be
 * AI_EDITOR_TP_EXPAND, which InitExpandEffect sets. Runs switch to it themselves through
 * PrepareRun and also need a picture from SetImport.
 */
#include "editor/ai_editor.h"

#include <hitrace/trace.h>

#include "logging/kvt_log.h"
#include "pixels/ai_editor_base.h"

AiEditor::AiEditor() = default;

AiEditor::~AiEditor() { ClearEditorData(); }

// Records the new type and, only when it really changes, initialises the effect with the current
// picture, which is null if nothing was imported yet. A repeated call with the same type does
// nothing.
void AiEditor::SetType(AiEditorType type) {
    std::shared_ptr<OutfillEffect> effect;
    std::shared_ptr<PixelMapRes> picture;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_type == type) {
            return;
        }
        m_type = type;
        effect = m_outfillEffect;
        picture = m_exportPixelMap;
    }
    if (effect != nullptr) {
        OH_HiTrace_StartTrace("[AiEditor]SetType_InitEditorEffect");
        // Runs on the copies, outside the lock, so other methods stay usable during Init.
        effect->Init(picture);
        OH_HiTrace_FinishTrace();
    }
}

AiEditorType AiEditor::GetType() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_type;
}

// The effect has to exist before the switch. SetType records the type even without an effect, and
// a later call with the same type returns early, so Init would be missed.
bool AiEditor::InitExpandEffect() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_outfillEffect == nullptr) {
            m_outfillEffect = std::make_shared<OutfillEffect>();
        }
    }
    // Called after the block above has ended, because SetType locks the same non-recursive mutex.
    SetType(AI_EDITOR_TP_EXPAND);
    KVT_LOGI("[AiEditor] Success to new m_outfillEffect");
    return true;
}

// Takes over the caller's reference. A run that already copied the former picture finishes with
// that one.
int32_t AiEditor::SetImport(std::shared_ptr<PixelMapRes> picture, bool importFlag) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_exportPixelMap = std::move(picture);
    m_importFlag = importFlag;
    return 0;
}

// Going back to AI_EDITOR_TP_NONE makes the next switch to expansion count as a change, so a new
// effect gets its Init. The imported picture stays until it is replaced or the editor is
// destroyed.
void AiEditor::ClearEditorData() {
    KVT_LOGI("[AiEditor] ClearEditorData");
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outfillEffect.reset();
    for (auto &slot : m_results) {
        slot.reset();
    }
    m_type = AI_EDITOR_TP_NONE;
}

// Takes the effect whatever the type is, for operations that must work before the switch to
// expansion or after a clear.
std::shared_ptr<OutfillEffect> AiEditor::Effect() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_outfillEffect;
}

std::shared_ptr<OutfillEffect> AiEditor::ExpandEffect(const char *wrongType) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_type != AI_EDITOR_TP_EXPAND) {
        KVT_LOGE("%s", wrongType);
        return nullptr;
    }
    if (m_outfillEffect == nullptr) {
        KVT_LOGE("[AiEditor] m_outfillEffect is null");
    }
    return m_outfillEffect;
}

ExpandTask *AiEditor::CreateExpandTask(const OutfillParams &params, ExpandResultCallback callback) {
    std::shared_ptr<OutfillEffect> effect =
        ExpandEffect("[AiEditor] Failed to CreateExpandTask, m_type is not AI_EDITOR_TP_EXPAND");
    return effect == nullptr ? nullptr : effect->CreateExpandTask(params, std::move(callback));
}

// Creates a missing effect but leaves the type alone. The later InitExpandImageInfo then makes the
// switch through PrepareRun, so Init runs at that point and not in this call.
std::shared_ptr<ComposeExpandTask> AiEditor::CreateComposeExpandTask(InitInfoCallback callback) {
    std::shared_ptr<OutfillEffect> effect;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_outfillEffect == nullptr) {
            KVT_LOGI("[AiEditor] Failed to CreateComposeExpandTask, m_outfillEffect is null");
            m_outfillEffect = std::make_shared<OutfillEffect>();
        }
        effect = m_outfillEffect;
    }
    return effect->CreateComposeExpandTask(std::move(callback));
}

bool AiEditor::CancelOutfill() {
    std::shared_ptr<OutfillEffect> effect =
        ExpandEffect("[AiEditor] Failed to CancelOutfill, m_type is not AI_EDITOR_TP_EXPAND");
    return effect != nullptr && effect->CancelOutfill();
}

bool AiEditor::CancelInitExpandCompose(uint64_t id) {
    // Uses Effect() because a compose task may exist while the type is still AI_EDITOR_TP_NONE;
    // ExpandEffect would refuse to cancel it.
    std::shared_ptr<OutfillEffect> effect = Effect();
    if (effect == nullptr) {
        KVT_LOGE("[AiEditor] Failed to CancelInitExpandCompose, m_outfillEffect is nullptr");
        return false;
    }
    return effect->CancelInitExpandCompose(id);
}

std::shared_ptr<PixelMapRes> AiEditor::GetHighImage(ExpandTask *task) {
    std::shared_ptr<OutfillEffect> effect =
        ExpandEffect("[AiEditor] Failed to GetHighImage, m_type is not AI_EDITOR_TP_EXPAND");
    if (effect == nullptr) {
        return nullptr;
    }
    std::shared_ptr<PixelMapRes> slot;
    // The effect may hand back a picture for the result slot besides the image it returns. It is
    // called before the lock is taken.
    std::shared_ptr<PixelMapRes> image = effect->GetHighImage(task, &slot);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Without a new slot picture the former result stays in place.
    if (slot != nullptr) {
        m_results[1] = slot;
    }
    return image;
}

void AiEditor::RemoveExpandTaskById(uint64_t id) {
    std::shared_ptr<OutfillEffect> effect =
        ExpandEffect("[AiEditor] Failed to RemoveExpandTaskById, m_type is not AI_EDITOR_TP_EXPAND");
    if (effect != nullptr) {
        effect->RemoveExpandTaskById(id);
    }
}

void AiEditor::DeleteExpandTask(ExpandTask *task) {
    std::shared_ptr<OutfillEffect> effect = Effect();
    if (effect != nullptr) {
        effect->DeleteExpandTask(task);
    } else {
        // After ClearEditorData there is no effect left to go through, but the task must still be
        // freed.
        OutfillEffect::FreeExpandTask(task);
    }
}

int32_t AiEditor::GetExpandErrorCode() {
    std::shared_ptr<OutfillEffect> effect =
        ExpandEffect("[AiEditor] Failed to GetExpandErrorCode, m_type is not support");
    return effect == nullptr ? ERR_NATIVE_INNER_ERROR : effect->GetErrorCode();
}

int32_t AiEditor::GetExpandInitErrorCode() {
    std::shared_ptr<OutfillEffect> effect =
        ExpandEffect("[AiEditor] Failed to GetExpandInitErrorCode, m_type is not support");
    return effect == nullptr ? ERR_NATIVE_INNER_ERROR : effect->GetInitErrorCode();
}

// Both pointers are copied under one lock, so they belong to the same moment. They are written
// even when the result is false; callers must use them only on true.
bool AiEditor::PrepareRun(const char *noPicture, std::shared_ptr<OutfillEffect> *effect,
                          std::shared_ptr<PixelMapRes> *picture) {
    SetType(AI_EDITOR_TP_EXPAND);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        *effect = m_outfillEffect;
        *picture = m_exportPixelMap;
    }
    if (*effect == nullptr) {
        KVT_LOGE("[AiEditor] m_outfillEffect is null");
        return false;
    }
    if (*picture == nullptr) {
        KVT_LOGE("%s", noPicture);
        return false;
    }
    return true;
}

int32_t AiEditor::InitExpandImageInfo(const std::shared_ptr<ComposeExpandTask> &task, uint64_t id, bool isCompose) {
    std::shared_ptr<OutfillEffect> effect;
    std::shared_ptr<PixelMapRes> picture;
    if (!PrepareRun("[AiEditor] Failed to InitExpandImageInfo, because exportPixelMap is null", &effect, &picture)) {
        return kOutfillInnerFailure;
    }
    return effect->InitExpandImageInfo(task, picture, id, isCompose);
}

// Expects a task made by CreateExpandTask. The result is 0 on success, and the manager tells other
// values apart, such as kOutfillCancelled, after which the task no longer exists.
int32_t AiEditor::DoOutfill(ExpandTask *task) {
    std::shared_ptr<OutfillEffect> effect;
    std::shared_ptr<PixelMapRes> picture;
    if (!PrepareRun("[AiEditor] Failed to DoOutfill, because exportPixelMap is null", &effect, &picture)) {
        return kOutfillInnerFailure;
    }
    KVT_LOGI("[AiEditor] DoOutfill before imageIndex = %d", effect->GetImageIndexId());
    // The image info is prepared before the expansion itself. No compose task is passed, unlike in
    // InitExpandImageInfo.
    effect->DoInitExpandImageInfo(picture, false, nullptr);
    const int32_t ret = effect->DoOutfill(task, picture);
    if (ret != 0) {
        KVT_LOGE("[AiEditor] Failed to DoOutfill. %d", ret);
    }
    return ret;
}

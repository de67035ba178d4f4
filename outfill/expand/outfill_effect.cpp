/*
 * Drives the platform's image-effect filter to expand a picture: the picture is uploaded on a
 * serial queue, an expansion then runs on the calling thread, and its pixels come back as a scaled
 * pixel map. One static effect and filter serve all instances, so m_runMutex keeps the calls of an
 * upload and an expansion apart. The order is InitExpandImageInfo, CreateExpandTask, DoOutfill,
 * GetHighImage, DeleteExpandTask, with DoOutfill waiting for queued uploads first. Error codes
 * travel between these steps in atomic members; a cancel sets a flag in the task and, during a
 * run, also calls the filter.
 */
#include "expand/outfill_effect.h"

#include <json/json.h>

#include <memory>
#include <utility>

#include "expand/result_text.h"
#include "expand/task_ids.h"
#include "logging/kvt_log.h"
#include "pixels/ai_edit_util.h"
#include "pixels/ai_editor_base.h"

// Created on first need and left in place by Deinit, so a later instance finds them ready.
OH_ImageEffect *OutfillEffect::m_effect = nullptr;
OH_EffectFilter *OutfillEffect::m_filter = nullptr;
std::mutex OutfillEffect::m_effectMutex;
std::mutex OutfillEffect::m_runMutex;
// Static like the filter it feeds: waiting on it also waits for uploads that other instances
// queued.
std::shared_ptr<KvtTaskManager> OutfillEffect::m_expandInitMgr =
    std::make_shared<KvtTaskManager>("ExpandMgr", KVT_TASK_MANAGER_SERIAL_QUEUE);

namespace {

constexpr int32_t kMaxSampledSide = 2048;
// Init errors after which DoOutfill uploads the picture once more; with another nonzero code it
// fails at once.
constexpr int32_t kReuploadCodes[] = {-12, -999};

// The value carries only an address. The filter answers by writing into the record behind it,
// which is why callers read their own `info` or `task` after the call.
ImageEffect_Any PointerValue(void *pointer) {
    ImageEffect_Any value{};
    value.dataType = EFFECT_DATA_TYPE_PTR;
    value.dataValue.ptrValue = pointer;
    return value;
}

}  // namespace

OutfillEffect::OutfillEffect() {
    // This already marks the instance as initialized, so a later Init with a picture returns early
    // as a duplicate unless Deinit ran in between.
    Init(nullptr);
    KVT_LOGI("[OutfillEffect] OutfillEffect Constructor Finish");
}

OutfillEffect::~OutfillEffect() {
    Deinit();
    std::lock_guard<std::mutex> lock(m_taskMutex);
    // Tasks still in the table belong to their callers; only the table goes.
    m_taskTable.clear();
}

// The effect comes first because the filter is added to it. Each is made only when missing, so if
// the filter could not be added, the next call keeps the effect and retries just the filter.
int32_t OutfillEffect::InitOutfillEffect() {
    std::lock_guard<std::mutex> lock(m_effectMutex);
    if (m_effect == nullptr) {
        m_effect = OH_ImageEffect_Create("AIExpand");
        if (m_effect == nullptr) {
            KVT_LOGE("[OutfillEffect] failed to create ImageEffect, m_effect is null!");
            return kOutfillInnerFailure;
        }
    }
    if (m_filter == nullptr) {
        m_filter = OH_ImageEffect_AddFilter(m_effect, "Outfill");
        if (m_filter == nullptr) {
            KVT_LOGE("[OutfillEffect] Failed to add filter, m_filter is null!");
            return kOutfillInnerFailure;
        }
    }
    return 0;
}

void OutfillEffect::Init(const std::shared_ptr<PixelMapRes> &picture) {
    if (m_initialized) {
        KVT_LOGI("[OutfillEffect] Duplicate Init");
        return;
    }
    m_initialized = true;
    m_highResolutionImage.reset();
    m_scaledImage.reset();
    m_spareBuffer.reset();
    m_errorCode = 0;
    m_initErrorCode = 0;
    {
        std::lock_guard<std::mutex> lock(m_taskMutex);
        m_currentTaskId = 0;
    }
    m_imageIndex = -1;
    // The result is not needed here: DoInitExpandImageInfo calls this again before each upload and
    // turns a failure into an empty text.
    InitOutfillEffect();
    if (picture != nullptr && picture->pixelMap != nullptr) {
        // Remembered so that GetImage can give the expanded picture the colour space of the
        // source. Without a picture m_colorSpace stays as it is, null on a fresh instance.
        const Image_ErrorCode code = OH_PixelmapNative_GetColorSpaceNative(picture->pixelMap, &m_colorSpace);
        KVT_LOGI("[OutfillEffect] Init OH_PixelmapNative_GetColorSpaceNative code = %d", code);
    }
    KVT_LOGI("[OutfillEffect] Init Finish");
}

void OutfillEffect::Deinit() {
    if (!m_initialized) {
        return;
    }
    m_spareBuffer.reset();
    OH_NativeColorSpaceManager_Destroy(m_colorSpace);
    m_colorSpace = nullptr;
    m_initialized = false;
    KVT_LOGI("[OutfillEffect] Deinit Finish");
}

// The task is filled before the lock and published under it. Taking the id, making it current and
// adding the table entry happen in one locked step, so CancelOutfill cannot see a current id whose
// entry is still to come.
ExpandTask *OutfillEffect::CreateExpandTask(const OutfillParams &params, ExpandResultCallback callback) {
    auto *task = new ExpandTask;
    task->x = params.x;
    task->y = params.y;
    task->width = params.width;
    task->height = params.height;
    task->rotate = params.rotate;
    task->mirror = params.mirror;
    task->callback = std::move(callback);
    std::lock_guard<std::mutex> lock(m_taskMutex);
    task->taskId = NextTaskId();
    m_currentTaskId = task->taskId;
    m_taskTable[task->taskId] = task;
    KVT_LOGI("[OutfillEffect] CreateExpandTask SUCCESS, taskID = %llu.", task->taskId);
    return task;
}

// Only the newest compose task is kept. A second call replaces the first, which
// CancelInitExpandCompose then no longer accepts and which lives on only through its other owners.
std::shared_ptr<ComposeExpandTask> OutfillEffect::CreateComposeExpandTask(InitInfoCallback callback) {
    auto task = std::make_shared<ComposeExpandTask>();
    task->callback = std::move(callback);
    std::lock_guard<std::mutex> lock(m_taskMutex);
    task->taskId = NextTaskId();
    m_composeTaskId = task->taskId;
    m_composeExpandTask = task;
    KVT_LOGI("[OutfillEffect] CreateComposeExpandTask SUCCESS, taskID = %llu.", task->taskId);
    return task;
}

// A filter error travels inside the text as "errorCode", so the text is not empty even then. The
// compose callback therefore gets true together with the error; false is left for effect calls
// that failed.
std::string OutfillEffect::GenerateExpandInitInfosJSON(const OutfillInfo &info) {
    Json::Value root(Json::objectValue);
    root["x"] = info.x;
    root["y"] = info.y;
    root["width"] = info.width;
    root["height"] = info.height;
    root["rotate"] = info.rotate;
    root["mirror"] = info.mirror;
    root["errorCode"] = GenerateExpandOutputTypeStr(info.errorCode);
    return WriteCompactJson(root);
}

std::string OutfillEffect::DoInitExpandImageInfo(const std::shared_ptr<PixelMapRes> &picture, bool isCompose,
                                                 const std::shared_ptr<ComposeExpandTask> &composeTask) {
    if (InitOutfillEffect() != 0) {
        return "";
    }
    // Covers the whole sequence of input, record, start and read-back. The mutex is not recursive,
    // so a caller must not hold it already; DoOutfill does its re-upload before locking for this
    // reason.
    std::lock_guard<std::mutex> run(m_runMutex);
    ImageEffect_ErrorCode code =
        OH_ImageEffect_SetInputPixelmap(m_effect, picture == nullptr ? nullptr : picture->pixelMap);
    if (code != EFFECT_SUCCESS) {
        KVT_LOGE("[OutfillEffect] InitExpandImageInfo OH_ImageEffect_SetInputPixelmap fail! errorCode = %d", code);
        return "";
    }
    OutfillInfo info{};
    // Must come before the start below: the filter fills `info` through this pointer, and the
    // error code is read from it once the start has returned.
    ImageEffect_Any value = PointerValue(&info);
    code = OH_EffectFilter_SetValue(m_filter, "GetInitExpandInfo", &value);
    if (code != EFFECT_SUCCESS) {
        KVT_LOGE("[OutfillEffect] InitExpandImageInfo OH_EffectFilter_SetValue fail! errorCode = %d", code);
        return "";
    }
    code = OH_ImageEffect_Start(m_effect);
    if (code != EFFECT_SUCCESS) {
        KVT_LOGE("[OutfillEffect] InitExpandImageInfo OH_ImageEffect_Start fail! errorCode = %d", code);
        return "";
    }
    // Kept beyond this call because DoOutfill tests it before running an expansion.
    m_initErrorCode = info.errorCode;
    // The second query is made only for a compose task that is still wanted and whose upload
    // reported no error. Afterwards `info` is read again, not `read`, so the stored code and the
    // text follow what the record holds after the query.
    if (m_initErrorCode == 0 && isCompose && composeTask != nullptr && !composeTask->isCancelled) {
        ImageEffect_Any read{};
        code = OH_EffectFilter_GetValue(m_filter, "GetInitExpandInfo", &read);
        if (code != EFFECT_SUCCESS) {
            KVT_LOGE("[OutfillEffect] InitExpandImageInfo OH_EffectFilter_GetValue fail! errorCode = %d", code);
            return "";
        }
        m_initErrorCode = info.errorCode;
    }
    return GenerateExpandInitInfosJSON(info);
}

// Returns 0 as soon as the step is queued; the outcome arrives through the callback. The effect
// must be owned by a shared_ptr, otherwise the weak reference is empty and the step only logs. The
// picture is captured strongly and so lives until the step is done.
int32_t OutfillEffect::InitExpandImageInfo(const std::shared_ptr<ComposeExpandTask> &composeTask,
                                           const std::shared_ptr<PixelMapRes> &picture, uint64_t id, bool isCompose) {
    std::weak_ptr<OutfillEffect> weakEffect = weak_from_this();
    std::weak_ptr<ComposeExpandTask> weakTask = composeTask;
    m_expandInitMgr->Submit(
        [weakEffect, weakTask, picture, id, isCompose] {
            // Locking keeps the effect alive for the whole step. If the other owners let go
            // meanwhile, its destructor runs on this queue's thread.
            std::shared_ptr<OutfillEffect> strong = weakEffect.lock();
            if (strong == nullptr) {
                KVT_LOGE("OutfillEffect::InitExpandImageInfo strong is nullptr.");
                return;
            }
            // The task can be gone by now, for instance when a newer compose task replaced it in
            // the effect and its other owners dropped it.
            std::shared_ptr<ComposeExpandTask> task = weakTask.lock();
            if (task == nullptr) {
                KVT_LOGE("[OutfillEffect] InitExpandImageInfo before task return null id=%llu", id);
                return;
            }
            strong->InitExpandImageInfoStep(task, picture, id, isCompose);
        },
        "[OutfillEffect] InitExpandImageInfo thread id: " + std::to_string(id));
    return 0;
}

void OutfillEffect::InitExpandImageInfoStep(const std::shared_ptr<ComposeExpandTask> &composeTask,
                                            const std::shared_ptr<PixelMapRes> &picture, uint64_t id, bool isCompose) {
    // The step is the task's one report: its callback goes with it on every path.
    const InitInfoCallback callback = std::exchange(composeTask->callback, nullptr);
    const int32_t pending = m_expandInitMgr->GetTaskCnt();
    // The count decides whether a cancelled step still uploads. With a count of 1 it goes on
    // without the compose query, so the filter has the picture; with a count of 2 or more it
    // returns before the upload.
    if (pending < 2) {
        KVT_LOGI("[OutfillEffect] InitExpandImageInfo start because taskCnt=%d", pending);
        if (composeTask->isCancelled) {
            isCompose = false;  // the picture is still uploaded for the expansions that follow
        }
    } else if (composeTask->isCancelled) {
        KVT_LOGE("[OutfillEffect] InitExpandImageInfo before return isCancel id=%llu", id);
        return;
    }
    KVT_LOGI("[OutfillEffect] InitExpandImageInfo isCompose = %d, id=%llu", isCompose ? 1 : 0, id);
    const std::string text = DoInitExpandImageInfo(picture, isCompose, composeTask);
    // A cancel that came during the upload suppresses only the report: the upload and
    // m_initErrorCode stay in effect for later expansions.
    if (composeTask->isCancelled) {
        KVT_LOGE("[OutfillEffect] InitExpandImageInfo after return isCancel id=%llu", id);
        return;
    }
    if (!isCompose) {
        KVT_LOGE("[OutfillEffect] InitExpandImageInfo after not return because isCompose is false");
        return;
    }
    KVT_LOGI("[OutfillEffect] InitExpandImageInfo return success id=%llu", id);
    if (callback) {
        // An empty text means that an effect call failed, so the receiver gets false and "".
        callback(!text.empty(), text);
    }
}

// Runs one expansion and blocks until it ends. On kOutfillCancelled the task has been deleted here
// and the caller must not touch the pointer again; on other results the caller still owns it. A
// return of 0 means the filter calls worked, while the expansion's own error is in m_errorCode.
int32_t OutfillEffect::DoOutfill(ExpandTask *task, const std::shared_ptr<PixelMapRes> &picture) {
    if (task == nullptr) {
        return kOutfillInnerFailure;
    }
    KVT_LOGI("[OutfillEffect] DoOutfill wait initMgr begin");
    // Uploads queued earlier must finish first, since they set both the filter's input picture and
    // the m_initErrorCode tested below.
    m_expandInitMgr->Wait();
    KVT_LOGI("[OutfillEffect] DoOutfill wait initMgr end");
    if (task->isCancelled) {
        KVT_LOGE("[OutfillEffect] DoOutfill before is cancel id = %llu", task->taskId);
        DeleteExpandTask(task);
        return kOutfillCancelled;
    }
    if (m_initErrorCode != 0) {
        KVT_LOGE("[OutfillEffect] Failed to DoOutfill. initErrorCode = %d, try to re-upload", m_initErrorCode.load());
        // The loop compares this copy and not the member, which the re-upload changes, so at most
        // one re-upload happens. With -12 the first entry matches and the picture is uploaded;
        // with -5 neither matches and the call fails below.
        const int32_t initError = m_initErrorCode;
        for (int32_t reupload : kReuploadCodes) {
            if (initError == reupload && picture != nullptr) {
                DoInitExpandImageInfo(picture, false, nullptr);  // sets the init error code again
            }
        }
        // If the re-upload broke off before the filter answered, the old nonzero code is still
        // there and the expansion is refused.
        if (m_initErrorCode != 0) {
            KVT_LOGE("[OutfillEffect] DoOutfill Failed to re-upload image. initErrorCode = %d", m_initErrorCode.load());
            return kOutfillInnerFailure;
        }
        KVT_LOGI("[OutfillEffect] DoOutfill success to re-upload image.");
        // The re-upload may take a while, so the flag is tested again before the run.
        if (task->isCancelled) {
            KVT_LOGE("[OutfillEffect] DoOutfill before is cancel id = %llu", task->taskId);
            DeleteExpandTask(task);
            return kOutfillCancelled;
        }
    }
    // Held until return, so the user comment read at the end belongs to this run and not to
    // another instance's.
    std::lock_guard<std::mutex> run(m_runMutex);
    ImageEffect_Any value = PointerValue(task);
    ImageEffect_ErrorCode code = OH_EffectFilter_SetValue(m_filter, "ExpandImageTask", &value);
    if (code != EFFECT_SUCCESS) {
        KVT_LOGE("[OutfillEffect] DoOutfill OH_EffectFilter_SetValue OutfillValues fail! errorCode = %d", code);
        return kOutfillInnerFailure;
    }
    ImageEffect_Any result{};
    {
        // m_runningMutex is held only to set the id, not during the run; otherwise CancelOutfill
        // would block until the expansion it wants to stop had ended.
        std::lock_guard<std::mutex> running(m_runningMutex);
        m_runningTaskId = task->taskId;
    }
    code = OH_EffectFilter_GetValue(m_filter, "DoOutfill", &result);
    {
        // Waits for a cancel being sent to this run, so it cannot reach the next one.
        std::lock_guard<std::mutex> running(m_runningMutex);
        m_runningTaskId = 0;
    }
    if (code != EFFECT_SUCCESS) {
        KVT_LOGE("[OutfillEffect] DoOutfill OH_EffectFilter_GetValue fail! errorCode = %d", code);
        return kOutfillInnerFailure;
    }
    m_userComment = AiEditUtil::getUserComment(m_filter);
    // GetHighImage tests this code first and gives no picture when it is nonzero.
    m_errorCode = task->errorCode;
    return 0;
}

// Turns the task's raw pixels into a pixel map and uses them up: once they are there, every path
// frees the buffer and clears the pointer. FreeExpandTask then has nothing left to free twice, and
// a second call for the same task finds null and returns null.
std::shared_ptr<PixelMapRes> OutfillEffect::GetImage(ExpandTask *task) {
    if (task->pixels == nullptr) {
        KVT_LOGE("[OutfillEffect] GetImage failed, imageInfo data is null");
        m_errorCode = task->imageErrorCode;
        return nullptr;
    }
    if (task->imageErrorCode != 0) {
        KVT_LOGE("[OutfillEffect] GetImage failed, errorCode = %d.", task->imageErrorCode);
        m_errorCode = task->imageErrorCode;
        delete[] task->pixels;
        task->pixels = nullptr;
        KVT_LOGI("[OutfillEffect] delete imageInfo data SUCCESS");
        return nullptr;
    }
    OH_PixelmapNative *pixelMap =
        CreatePixelMapNativeWithInfo(task->pixels, task->resultWidth, task->resultHeight, PIXEL_FORMAT_RGBA_8888,
                                     task->resultPixelFormat, static_cast<uint32_t>(task->resultRowStride));
    delete[] task->pixels;
    task->pixels = nullptr;
    if (pixelMap == nullptr) {
        KVT_LOGE("[OutfillEffect] GetImage failed, CreatePixelMapNativeWithInfo return null");
        m_errorCode = ERR_NATIVE_INNER_ERROR;
        return nullptr;
    }
    if (m_colorSpace != nullptr) {
        OH_PixelmapNative_SetColorSpaceNative(pixelMap, m_colorSpace);
    }
    auto res = std::make_shared<PixelMapRes>();
    res->pixelMap = pixelMap;
    // The map's own shape: rows were repacked to tight ones.
    OH_Pixelmap_ImageInfo *info = nullptr;
    OH_PixelmapImageInfo_Create(&info);
    OH_PixelmapNative_GetImageInfo(pixelMap, info);
    OH_PixelmapImageInfo_GetWidth(info, &res->width);
    OH_PixelmapImageInfo_GetHeight(info, &res->height);
    OH_PixelmapImageInfo_GetRowStride(info, &res->rowStride);
    OH_PixelmapImageInfo_GetPixelFormat(info, &res->pixelFormat);
    OH_PixelmapImageInfo_Release(info);
    return res;
}

// Finds the smallest whole divisor that brings the longer side down to 2048 in integer division.
// For 5000 x 3000, 5000 / 2 = 2500 is still too large and 5000 / 3 = 1666 fits, so the result is
// 3; for 2048 x 1000 it is 1.
int32_t OutfillEffect::CalcSampleSize(uint32_t width, uint32_t height) {
    const uint32_t side = std::max(width, height);
    if (side <= kMaxSampledSide) {
        return 1;
    }
    int32_t sample = 2;
    while (side / static_cast<uint32_t>(sample) > kMaxSampledSide) {
        ++sample;
    }
    return sample;
}

// Needs a task that DoOutfill has run with result 0. The full-size picture stays in
// m_highResolutionImage, while the scaled one is turned into the map that is returned.
std::shared_ptr<PixelMapRes> OutfillEffect::GetHighImage(ExpandTask *task, std::shared_ptr<PixelMapRes> *out) {
    if (task->isCancelled) {
        KVT_LOGE("[OutfillEffect] GetHighImage failed because task is cancel, taskID = %llu.", task->taskId);
        return nullptr;
    }
    if (m_errorCode != 0) {
        KVT_LOGE("[OutfillEffect] Failed to GetHighImage. errorCode = %d", m_errorCode.load());
        return nullptr;
    }
    m_highResolutionImage = GetImage(task);
    if (m_highResolutionImage == nullptr) {
        KVT_LOGE("[OutfillEffect] GetHighImage m_highResolutionImage is null");
        return nullptr;
    }
    // Set in advance so that each early return below leaves an error behind; it goes back to 0
    // only once the output exists.
    m_errorCode = ERR_NATIVE_INNER_ERROR;
    std::shared_ptr<PixelMapRes> scaled = AiEditorBase::CreatePixelMapResFromPixelMap(*m_highResolutionImage);
    if (scaled == nullptr) {
        KVT_LOGE("[OutfillEffect] GetHighImage pixelMapRes is null");
        return nullptr;
    }
    // Both sides get the same factor, which keeps the proportions: a sample size of 3 gives about
    // 0.333.
    const float factor = 1.0f / static_cast<float>(CalcSampleSize(scaled->width, scaled->height));
    const Image_ErrorCode code = OH_PixelmapNative_Scale(scaled->pixelMap, factor, factor);
    if (code != IMAGE_SUCCESS) {
        KVT_LOGE("[OutfillEffect] Failed to OH_PixelMap_Scale. %d", code);
        return nullptr;
    }
    std::shared_ptr<PixelMapRes> output = AiEditorBase::CreatePixelMapResFromPixelMapForDecode(*scaled);
    if (output == nullptr) {
        KVT_LOGE("[OutfillEffect] Failed to GetHighImage because output is null");
        return nullptr;
    }
    if (out != nullptr) {
        *out = output;
    }
    m_scaledImage = std::move(scaled);
    m_errorCode = 0;
    return output;
}

// Cancels the task created last; earlier ones stay in the table untouched. The entry is removed
// but the task is not freed, as its caller still owns it. A second call finds the id gone and
// returns false. True means the task was flagged or its entry removed, even if the filter's own
// cancel reports an error.
bool OutfillEffect::CancelOutfill() {
    uint64_t cancelled = 0;
    {
        // The flag is set under the same lock under which DeleteExpandTask removes and frees, so a
        // task found in the table cannot be freed while it is being flagged.
        std::lock_guard<std::mutex> lock(m_taskMutex);
        if (m_currentTaskId == 0) {
            return false;
        }
        auto found = m_taskTable.find(m_currentTaskId);
        if (found == m_taskTable.end()) {
            KVT_LOGE("[OutfillEffect] CancelOutfill taskID = %llu has been Cancelled", m_currentTaskId);
            return false;
        }
        if (found->second == nullptr) {
            KVT_LOGE("[OutfillEffect] task is nullptr");
        } else {
            found->second->isCancelled = true;
        }
        m_taskTable.erase(found);
        cancelled = m_currentTaskId;
        KVT_LOGI("[OutfillEffect] CancelOutfill taskID = %llu.", m_currentTaskId);
    }
    // The filter's cancel stops whatever expansion it is running: only when that is the cancelled task.
    // The check and the cancel happen under the running lock, so the run cannot end and the next one begin
    // in between. A task still waiting sees its flag before its run starts.
    std::lock_guard<std::mutex> running(m_runningMutex);
    // `cancelled` is never 0 here, because a current id of 0 returned above, so it cannot match
    // the 0 that stands between runs.
    if (m_filter != nullptr && m_runningTaskId == cancelled) {
        ImageEffect_Any value{};
        const ImageEffect_ErrorCode code = OH_EffectFilter_GetValue(m_filter, "CancelOutfill", &value);
        if (code != EFFECT_SUCCESS) {
            KVT_LOGI("[OutfillEffect] CancelOutfill OH_EffectFilter_GetValue fail! errorCode = %d", code);
        }
    }
    return true;
}

// Drops the entry without freeing the task. From then on CancelOutfill no longer reaches it, and
// the owner still has to delete it.
void OutfillEffect::RemoveExpandTaskById(uint64_t id) {
    std::lock_guard<std::mutex> lock(m_taskMutex);
    auto found = m_taskTable.find(id);
    if (found == m_taskTable.end()) {
        KVT_LOGE("[OutfillEffect] RemoveExpandTaskById taskID = %llu has been Remove", id);
        return;
    }
    KVT_LOGI("[OutfillEffect] RemoveExpandTaskById taskID = %llu SUCCESS", id);
    m_taskTable.erase(found);
}

void OutfillEffect::DeleteExpandTask(ExpandTask *task) {
    if (task == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_taskMutex);
    auto found = m_taskTable.find(task->taskId);
    // The entry may already be gone after a cancel or RemoveExpandTaskById. The task is freed
    // either way, and the pointer comparison keeps an entry that belongs to another task.
    if (found != m_taskTable.end() && found->second == task) {
        m_taskTable.erase(found);
    }
    FreeExpandTask(task);
}

void OutfillEffect::FreeExpandTask(ExpandTask *task) {
    if (task == nullptr) {
        return;
    }
    // Still set only when GetImage did not use up the pixels, for example after a cancelled run;
    // delete[] on null does nothing.
    delete[] task->pixels;
    task->pixels = nullptr;
    delete task;
}

// Sets only the flag. The queued step tests it before and after its upload and then drops its
// callback uncalled, so a cancel that comes after the last test no longer stops the report.
bool OutfillEffect::CancelInitExpandCompose(uint64_t id) {
    std::lock_guard<std::mutex> lock(m_taskMutex);
    if (m_composeExpandTask == nullptr) {
        KVT_LOGE(
            "[OutfillEffect] CancelInitComposeTask failed             because m_composeExpandTask is null, id=%llu",
            id);
        return false;
    }
    if (m_composeExpandTask->taskId != id) {
        KVT_LOGE("[OutfillEffect] CancelInitComposeTask failed because id=%llu is not the compose task %llu", id,
                 m_composeExpandTask->taskId);
        return false;
    }
    m_composeExpandTask->isCancelled = true;
    KVT_LOGI("[OutfillEffect] CancelInitComposeTask success id=%llu", m_composeExpandTask->taskId);
    return true;
}

// One code per instance, not per task: it holds what DoOutfill, GetImage or GetHighImage wrote
// last, so read it before the next expansion starts.
int32_t OutfillEffect::GetErrorCode() const {
    KVT_LOGI("[OutfillEffect] GetErrorCode, errorCode = %d.", m_errorCode.load());
    return m_errorCode;
}

int32_t OutfillEffect::GetInitErrorCode() const {
    KVT_LOGI("[OutfillEffect] GetInitErrorCode, initErrorCode = %d.", m_initErrorCode.load());
    return m_initErrorCode;
}

int32_t OutfillEffect::GetImageIndexId() const {
    KVT_LOGI("[OutfillEffect] GetImageIndexId id=%d.", m_imageIndex.load());
    return m_imageIndex;
}

// The text from the last run that succeeded; a failed or cancelled one leaves the earlier text in
// place.
std::string OutfillEffect::GetUserComment() const { return m_userComment; }

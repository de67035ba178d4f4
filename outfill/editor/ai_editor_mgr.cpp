/*
 * Runs editing sessions in the background and reports results through callbacks. Callers only
 * queue work: editor steps go to one serial queue, expansions to a second and import notifications
 * to a third, so a long expansion does not hold up the creation of a new editor. The current
 * editor is a shared pointer under its own mutex; each expansion holds on to the editor it was
 * started with, because its task lives in that editor's table. An editor must have been created
 * before image info or an expansion is requested, and destroying it first waits for the expansions
 * already queued.
 */
#include "editor/ai_editor_mgr.h"

#include <json/json.h>

#include <new>
#include <utility>

#include "expand/outfill_effect.h"
#include "expand/result_text.h"
#include "logging/kvt_log.h"
#include "pixels/ai_editor_base.h"

std::shared_ptr<AiEditorMgr> AiEditorMgr::m_instance;
OH_PictureNative *AiEditorMgr::inputPicture = nullptr;

namespace {

constexpr char kHighType[] = "high";

}  // namespace

std::shared_ptr<AiEditorMgr> AiEditorMgr::GetInstance() {
    static std::once_flag once;
    // It has to be owned by a shared pointer: Queue relies on weak_from_this, and without an owner
    // every step would find no manager and be dropped.
    std::call_once(once, [] { m_instance = std::make_shared<AiEditorMgr>(); });
    return m_instance;
}

std::mutex &AiEditorMgr::InputPictureMutex() {
    static std::mutex *mutex = new std::mutex;  // outlives the static manager
    return *mutex;
}

AiEditorMgr::AiEditorMgr()
    : m_editorMgr(std::make_shared<KvtTaskManager>("AiEditorMgr", KVT_TASK_MANAGER_SERIAL_QUEUE)),
      m_nfyMgr(std::make_shared<KvtTaskManager>("AiEditorMgrNfy", KVT_TASK_MANAGER_SERIAL_QUEUE)),
      m_doExpandMgr(std::make_shared<KvtTaskManager>("DoExpandMgr", KVT_TASK_MANAGER_SERIAL_QUEUE)) {}

AiEditorMgr::~AiEditorMgr() {
    KVT_LOGI("[AiEditorMgr] ~AiEditorMgr begin.");
    // In a destructor the weak reference has already expired, so the step queued here ends after
    // its log line. The editor goes when the members are destroyed.
    DestroyAiEditor();
    {
        std::lock_guard<std::mutex> lock(InputPictureMutex());
        if (inputPicture != nullptr) {
            OH_PictureNative_Release(inputPicture);
            inputPicture = nullptr;
        }
    }
    KVT_LOGI("[AiEditorMgr] ~AiEditorMgr end.");
}

// Returns a copy, so the editor stays alive for the caller even if another step replaces it right
// afterwards.
std::shared_ptr<AiEditor> AiEditorMgr::Editor() const {
    std::lock_guard<std::mutex> lock(m_editorMutex);
    return m_editor;
}

// Runs body later on the given queue. The step holds the manager only weakly, so waiting work does
// not prolong its life; once started, the locked pointer keeps it alive until body returns. `step`
// is kept as a bare pointer and must outlive the step, as string literals do.
void AiEditorMgr::Queue(const std::shared_ptr<KvtTaskManager> &queue, const char *step,
                        std::function<void(AiEditorMgr &)> body, const std::string &name) {
    std::weak_ptr<AiEditorMgr> weak = weak_from_this();
    queue->Submit(
        [weak, step, body = std::move(body)] {
            std::shared_ptr<AiEditorMgr> self = weak.lock();
            if (self == nullptr) {
                KVT_LOGE("%s Ai Editor manager is nullptr", step);
                return;
            }
            body(*self);
        },
        name);
}

// Blocks until the notifications queued so far are delivered. In this file it is called from steps
// of the editor queue, so it is that queue that waits and not the caller's thread.
void AiEditorMgr::ResetNfyEnv() {
    if (m_nfyMgr != nullptr) {
        KVT_LOGI("[AiEditorMgr] Cancel: start wait AI editor nfy task.");
        m_nfyMgr->Wait();
        KVT_LOGI("[AiEditorMgr] Cancel: wait AI editor nfy task finish.");
    }
    KVT_LOGI("[AiEditorMgr] cancel AI editor nfy finish");
}

int32_t AiEditorMgr::CreateAiEditor(std::shared_ptr<PixelMapRes> picture, int32_t srcPixelFormat, bool importFlag, bool,
                                    ReadyCallback callback) {
    if (picture == nullptr) {
        KVT_LOGE("[AiEditorMgr] CreateAiEditor Failed to CreatePixelMapResFromPixelMapNapi");
        // The caller's thread never waits: the failure goes through the editor queue, so it is reported after
        // the notifications of the steps queued before it.
        Queue(m_editorMgr, "CreateAiEditor2", [callback](AiEditorMgr &self) {
            self.ResetAndSubmit(
                [callback] {
                    if (callback) {
                        callback(false);
                    }
                },
                true);
        });
        // The caller learns of the failure twice: by this result at once, and by callback(false)
        // later.
        return kOutfillInnerFailure;
    }
    m_srcPixelFormat = srcPixelFormat;
    KVT_LOGI("[AiEditorMgr] importPixelMap src pixelFromat = %d, pixelFromat = %d", srcPixelFormat,
             picture->pixelFormat);
    Queue(m_editorMgr, "CreateAiEditor3",
          [picture, importFlag, callback](AiEditorMgr &self) { self.CreateStep(picture, importFlag, callback); });
    // Zero only means that the step is queued; the callback tells whether the import worked.
    return 0;
}

void AiEditorMgr::CreateStep(const std::shared_ptr<PixelMapRes> &picture, bool importFlag,
                             const ReadyCallback &callback) {
    // A failed allocation of the editor gives null instead of an exception, which lets the step
    // report it.
    std::shared_ptr<AiEditor> editor(new (std::nothrow) AiEditor);
    if (editor == nullptr) {
        KVT_LOGE("CreateAiEditor3 Ai Editor manager is nullptr");
        ResetNfyEnv();
        if (callback) {
            // Called directly on the editor queue; the wait before it keeps the order with earlier
            // notifications.
            callback(false);
        }
        return;
    }
    KVT_LOGI("[AiEditorMgr] CreateAiEditor Ai Editor reset start");
    std::shared_ptr<AiEditor> previous;
    {
        // The lock covers just the exchange of pointers, so Editor() sees either the old editor or
        // the new one, never none in between.
        std::lock_guard<std::mutex> lock(m_editorMutex);
        previous = std::move(m_editor);
        m_editor = editor;
    }
    previous.reset();  // cleared outside the lock; running expansions hold their own reference
    // Set once the new editor is in place, because the image info calls require both the flag and
    // the editor.
    m_editorReady = true;
    m_importFlag = importFlag;
    PrepareImportAsync(picture, callback);
}

// Runs inside the creation step, so no other editor step can take the editor away between the
// check and SetImport.
void AiEditorMgr::PrepareImportAsync(const std::shared_ptr<PixelMapRes> &picture, const ReadyCallback &callback) {
    const bool checked = CheckEditor(
        [callback] {
            if (callback) {
                callback(false);
            }
        },
        true);
    if (!checked) {
        KVT_LOGE("[AiEditorMgr] CheckEditor fail");
        return;
    }
    std::shared_ptr<AiEditor> editor = Editor();
    // A second owner of the same record: the handle is released once, by its last owner.
    const int32_t ret = editor == nullptr ? kOutfillInnerFailure : editor->SetImport(picture, m_importFlag);
    ResetNfyEnv();
    if (ret != 0) {
        KVT_LOGE("[AiEditorMgr] PrepareImportAsync Failed to SetImport");
        Queue(m_nfyMgr, "PrepareImportAsync3", [callback](AiEditorMgr &) {
            if (callback) {
                callback(false);
            }
        });
        return;
    }
    // Success is reported after the picture is stored, so a caller may request image info or an
    // expansion straight from the callback.
    Queue(m_nfyMgr, "PrepareImportAsync2", [callback](AiEditorMgr &) {
        if (callback) {
            callback(true);
        }
    });
}

// fn is a failure notice: it runs on the notification queue when there is no editor, and is
// dropped unused otherwise.
bool AiEditorMgr::CheckEditor(std::function<void()> fn, bool wait) {
    if (Editor() != nullptr) {
        return true;
    }
    KVT_LOGE("[AiEditorMgr] m_editor is nullptr");
    ResetAndSubmit(std::move(fn), wait);
    return false;
}

// In both cases fn runs after the notifications already queued. With wait set, the calling thread
// is also held until those are done.
void AiEditorMgr::ResetAndSubmit(std::function<void()> fn, bool wait) {
    if (wait) {
        ResetNfyEnv();
    }
    Queue(m_nfyMgr, "ResetAndSubmit", [fn = std::move(fn)](AiEditorMgr &) {
        if (fn) {
            fn();
        }
    });
}

void AiEditorMgr::DestroyAiEditor() {
    // Takes effect at once, while the release waits its turn: new image info requests are refused
    // even though the editor still exists.
    m_editorReady = false;
    Queue(m_editorMgr, "DestroyAiEditor", [](AiEditorMgr &self) {
        if (self.m_doExpandMgr != nullptr) {
            KVT_LOGI("[AiEditorMgr] doExpandManager wait begin.");
            // Expansions are queued by steps of this same editor queue, so none can be added
            // during the wait.
            self.m_doExpandMgr->Wait();
            KVT_LOGI("[AiEditorMgr] doExpandManager wait end.");
        }
        // Declared outside the inner block so that the last reference, and with it the editor's
        // destructor, goes after the mutex is released.
        std::shared_ptr<AiEditor> released;
        {
            std::lock_guard<std::mutex> lock(self.m_editorMutex);
            released = std::move(self.m_editor);
        }
    });
    KVT_LOGI("[AiEditorMgr] AiEditorMgr destory.");
}

// Returns the task's id, which CancelInitExpandImageInfo takes, or -1 when no step was queued. The
// task is created right here so that the id is known before the work starts.
int64_t AiEditorMgr::GetInitExpandImageInfo(InitInfoCallback callback, bool isCompose) {
    std::shared_ptr<AiEditor> editor = Editor();
    if (editor == nullptr || !m_editorReady) {
        KVT_LOGE("[AiEditorMgr] Failed to GetInitExpandImageInfo because m_editor is null");
        return -1;
    }
    std::shared_ptr<ComposeExpandTask> task = editor->CreateComposeExpandTask(std::move(callback));
    if (task == nullptr) {
        KVT_LOGE("[AiEditorMgr] Failed to GetInitExpandImageInfo because composeTask is null");
        return -1;
    }
    const uint64_t id = task->taskId;
    Queue(
        m_editorMgr, "GetInitExpandImageInfo",
        [task, id, isCompose](AiEditorMgr &self) { self.GetInitExpandImageInfoAsync(task, id, isCompose); },
        "[AiEditorMgr]GetInitExpandImageInfo thread id: " + std::to_string(id));
    return static_cast<int64_t>(id);
}

void AiEditorMgr::ReportInitFailure(const std::shared_ptr<ComposeExpandTask> &task) {
    if (task == nullptr) {
        return;
    }
    // The callback is taken out of the task before it is called, so a second failure report finds
    // it empty and does nothing.
    if (InitInfoCallback callback = std::exchange(task->callback, nullptr)) {
        callback(false, "");
    }
}

void AiEditorMgr::GetInitExpandImageInfoAsync(const std::shared_ptr<ComposeExpandTask> &task, uint64_t id,
                                              bool isCompose) {
    std::shared_ptr<AiEditor> editor = Editor();
    // The editor was there when the request was made, but a DestroyAiEditor queued earlier may
    // have released it by now.
    if (editor == nullptr) {
        KVT_LOGE("[AiEditorMgr] GetInitExpandImageInfoAsync m_editor is nullptr");
        ResetNfyEnv();
        ReportInitFailure(task);
        return;
    }
    KVT_LOGI("[AiEditorMgr] GetInitExpandImageInfoAsync start");
    const int32_t ret = editor->InitExpandImageInfo(task, id, isCompose);
    // Only a failed start is reported here; on 0 the callback stays with the task.
    if (ret != 0) {
        KVT_LOGE("[AiEditorMgr] GetInitExpandImageInfoAsync InitExpandImageInfo failed, ret=%d", ret);
        ResetNfyEnv();
        ReportInitFailure(task);
    }
}

// Works directly on the caller's thread. As a queued step it would wait behind the very work it is
// meant to stop.
bool AiEditorMgr::CancelInitExpandImageInfo(uint64_t id) {
    KVT_LOGI("[AiEditorMgr] CancelInitExpandImageInfo.");
    std::shared_ptr<AiEditor> editor = Editor();
    if (editor != nullptr && m_editorReady) {
        return editor->CancelInitExpandCompose(id);
    }
    KVT_LOGE("[AiEditorMgr] CancelInitExpandImageInfo m_editor is nullptr");
    return false;
}

void AiEditorMgr::DoOutfill(const OutfillParams &params, ExpandResultCallback callback) {
    std::shared_ptr<AiEditor> editor = Editor();
    if (editor == nullptr) {
        KVT_LOGE("[AiEditorMgr] DoOutfill m_editor is nullptr");
        return;
    }
    // Must come before CreateExpandTask, which gives null unless the editor is set to expansion.
    editor->InitExpandEffect();
    ExpandTask *task = editor->CreateExpandTask(params, std::move(callback));
    if (task == nullptr) {
        KVT_LOGE("[AiEditorMgr] DoOutfill CreateExpandTask failed");
        return;
    }
    const uint64_t id = task->taskId;
    // The task lives in this editor's table: its steps keep the editor, whatever replaces it meanwhile.
    Queue(
        m_editorMgr, "DoOutfill",
        [editor, task](AiEditorMgr &self) {
            ExpandTask *owned = task;
            // Asks only whether some editor still exists. The run uses the captured one, which may
            // already have been replaced.
            if (self.Editor() != nullptr) {
                self.DoOutfillAsync(editor, owned);
                return;
            }
            KVT_LOGE("[AiEditorMgr] m_editor is nullptr");
            self.ResetNfyEnv();
            if (owned->callback) {
                owned->callback(GenerateExpandResJSON(kHighType, ERR_NATIVE_INNER_ERROR), nullptr);
            }
            KVT_LOGE("[AiEditorMgr] DoOutfill failed And Delete Task, TaskID = %llu",
                     static_cast<unsigned long long>(owned->taskId));
            editor->DeleteExpandTask(owned);
        },
        "[AiEditorMgr] DoOutfill thread id: " + std::to_string(id));
}

// Moves the run to its own queue, where expansions follow one another while the editor queue goes
// on with its next step.
void AiEditorMgr::DoOutfillAsync(const std::shared_ptr<AiEditor> &editor, ExpandTask *task) {
    const uint64_t id = task->taskId;
    Queue(
        m_doExpandMgr, "DoOutfillAsync",
        [editor, task](AiEditorMgr &self) {
            ExpandTask *owned = task;
            if (editor == nullptr) {
                KVT_LOGE("[AiEditorMgr] DoOutfillAsync m_editor is nullptr");
                OutfillEffect::FreeExpandTask(owned);
                return;
            }
            const int32_t ret = editor->DoOutfill(owned);
            self.CheckDoOutfillRet(editor, ret, owned);
        },
        "[AiEditorMgr] DoOutfillAsync thread id: " + std::to_string(id));
}

// Turns the outcome of a run into at most one callback and gives up the task. Every path leaves
// the pointer null, since the task is freed by then.
void AiEditorMgr::CheckDoOutfillRet(const std::shared_ptr<AiEditor> &editor, int32_t ret, ExpandTask *&task) {
    // Must be tested before anything reads the task: even asking for its isCancelled flag would
    // touch freed memory.
    if (ret == kOutfillCancelled) {
        KVT_LOGI(" [AiEditorMgr] cancel DoOutfillAsync");
        task = nullptr;  // deleted by the effect
        return;
    }
    // A task cancelled once its run started is not reported, but freed like every other.
    auto dropCancelled = [&] {
        if (!task->isCancelled) {
            return false;
        }
        editor->DeleteExpandTask(task);
        task = nullptr;
        return true;
    };
    if (ret != 0) {
        KVT_LOGE("[AiEditorMgr] Failed to DoOutfillAsync");
        if (dropCancelled()) {
            return;
        }
        // A failed run is explained by the init error. For example, an init error of -11 is
        // reported as ERR_COMPOSE_TIMEOUT_ERROR, while a run refused for want of a picture, with
        // the init error at 0, becomes ERR_NATIVE_INNER_ERROR.
        Report(editor, task, ConvertInitError(editor->GetExpandInitErrorCode()), nullptr, "failed");
        return;
    }
    // The run itself returned 0, but the effect may still hold an expansion error, which is
    // reported unconverted and without an image.
    const int32_t expandError = editor->GetExpandErrorCode();
    if (expandError != 0) {
        KVT_LOGE("[AiEditorMgr] Failed to DoOutfillAsync");
        if (dropCancelled()) {
            return;
        }
        Report(editor, task, expandError, nullptr, "failed");
        return;
    }
    std::shared_ptr<PixelMapRes> image = editor->GetHighImage(task);
    // Read again after the fetch, so the report carries the error code as it stands then.
    const int32_t code = editor->GetExpandErrorCode();
    // Checked once more because a cancel can arrive while the image is being fetched; the image is
    // then dropped without a callback.
    if (task->isCancelled) {
        KVT_LOGI("[AiEditorMgr] startExpandImage GetHighImage is cancel");
        dropCancelled();
        return;
    }
    Report(editor, task, code, image, "SUCCESS");
}

// The callback comes first because it belongs to the task, and the id is copied for the log lines.
// The order is callback, removal by id, then deletion.
void AiEditorMgr::Report(const std::shared_ptr<AiEditor> &editor, ExpandTask *&task, int32_t code,
                         const std::shared_ptr<PixelMapRes> &image, const char *outcome) {
    const auto id = static_cast<unsigned long long>(task->taskId);
    if (task->callback) {
        task->callback(GenerateExpandResJSON(kHighType, code), image);
    }
    const bool finished = std::string(outcome) == "SUCCESS";
    if (finished) {
        KVT_LOGI("[AiEditorMgr] startExpandImage is Finish And Delete Task, TaskID = %llu", id);
    }
    editor->RemoveExpandTaskById(task->taskId);
    KVT_LOGI("[AiEditorMgr] startExpandImage %s And Delete Task, TaskID = %llu", outcome, id);
    editor->DeleteExpandTask(task);
    task = nullptr;
}

bool AiEditorMgr::CancelOutfill() {
    KVT_LOGI("[AiEditorMgr] CancelOutfill.");
    std::shared_ptr<AiEditor> editor = Editor();
    if (editor == nullptr) {
        KVT_LOGE("[AiEditorMgr] m_editor is nullptr");
        return false;
    }
    return editor->CancelOutfill();
}

// Follows the way the work flows: editor steps feed the expansion and notification queues, so
// waiting for a later queue first could miss work still to be added.
void AiEditorMgr::DrainQueues() {
    m_editorMgr->Wait();
    OutfillEffect::ExpandInitManager()->Wait();
    m_doExpandMgr->Wait();
    m_nfyMgr->Wait();
}

// Maps the init error to the code reported for a failed run. -999 and -12 share the disconnect
// error; a value not listed counts as a server error.
int32_t AiEditorMgr::ConvertInitError(int32_t initError) {
    switch (initError) {
        case -999:
        case -12:
            return ERR_COMPOSE_DISCONNECT_ERROR;
        case -11:
            return ERR_COMPOSE_TIMEOUT_ERROR;
        case -10:
            return ERR_COMPOSE_RISK_ERROR;
        case 0:  // a failure without an init error is the module's own
        // Already a final code: GetExpandInitErrorCode returns it when the editor has no usable
        // effect. Without this case it would be reported as a server error.
        case ERR_NATIVE_INNER_ERROR:
            return ERR_NATIVE_INNER_ERROR;
        default:
            return ERR_COMPOSE_SERVER_ERROR;
    }
}

std::string AiEditorMgr::GenerateExpandResJSON(const std::string &type, int32_t code) {
    Json::Value root(Json::objectValue);
    root["type"] = type;
    // The code goes out in the form GenerateExpandOutputTypeStr gives it, not as the raw number.
    root["errorCode"] = GenerateExpandOutputTypeStr(code);
    return WriteCompactJson(root);
}

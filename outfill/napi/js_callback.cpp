/*
 * Carries results from worker threads to JavaScript functions. A JSCallback called on the thread
 * that created it runs the function directly; on another thread it packs the call into a JSWorker,
 * sends it through the environment's thread-safe function and blocks until the job has run or been
 * dropped. Copies may be made and destroyed on other threads, so reference changes are queued and
 * applied later on the JavaScript thread. InitEnvironment must come before callbacks are created,
 * and Cleanup ends the traffic by waking the blocked threads.
 */
#include "napi/js_callback.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <set>

#include "common/napi/call_guard.h"
#include "common/napi/napi_write.h"
#include "logging/kvt_log.h"
#include "napi/pixel_map_napi.h"

namespace {

// One JavaScript environment: its thread-safe function and who keeps it referenced. Fields without a note
// are guarded by JSWorker::Mtx().
struct Environment {
    napi_env env = nullptr;
    napi_threadsafe_function tsfn = nullptr;
    pthread_t jsThread{};
    // Live JSCallback objects that hold a reference; atomic because copies come and go on several
    // threads.
    std::atomic<int32_t> holders{0};
    bool tsfnReferenced = false;  // JavaScript thread only
    // Set by Cleanup; from then on the thread-safe function must not be called.
    bool stopping = false;
    // Jobs handed over but not finished, kept so that Cleanup can wake their threads.
    std::set<std::shared_ptr<JSWorker>> inFlight;
    std::function<void()> onCleanup;
};

// Outlive every static that may still hold a callback at exit.
std::map<napi_env, std::shared_ptr<Environment>> &Environments() {
    static auto *environments = new std::map<napi_env, std::shared_ptr<Environment>>;
    return *environments;
}

// The shared pointer keeps the environment usable after Cleanup removes it from the map.
std::shared_ptr<Environment> Find(napi_env env) {
    std::lock_guard<std::recursive_mutex> lock(JSWorker::Mtx());
    auto found = Environments().find(env);
    return found == Environments().end() ? nullptr : found->second;
}

bool OnThreadOf(const Environment &environment) { return pthread_equal(pthread_self(), environment.jsThread) != 0; }

void LogFailure(const char *where, const char *what) {
    KVT_LOGE("%s failed: %s", where, what == nullptr ? "unknown exception" : what);
}

// JavaScript thread: applies the pending reference changes and lets Node exit when nobody holds a callback.
void Settle(napi_env env) {
    JSWorker::autoRef(env);
    std::shared_ptr<Environment> environment = Find(env);
    if (environment != nullptr && environment->holders.load() == 0 && environment->tsfnReferenced) {
        napi_unref_threadsafe_function(env, environment->tsfn);
        environment->tsfnReferenced = false;
    }
}

// The thread-safe function's call: a delivery, or (no data) a request to settle the references.
void CallJs(napi_env env, napi_value, void *, void *data) {
    napi_common::GuardedCall(
        [&] {
            if (data == nullptr) {
                if (env != nullptr) {
                    Settle(env);
                }
                return;
            }
            // Takes back the heap box that Start released, so it is freed even if the job fails.
            std::unique_ptr<std::shared_ptr<JSWorker>> box(static_cast<std::shared_ptr<JSWorker> *>(data));
            std::shared_ptr<JSWorker> worker = *box;
            // Node passes a null environment when it empties the queue during shutdown; JavaScript
            // cannot be called then, but the waiting thread must still wake.
            if (env == nullptr) {
                worker->Drop();
            } else {
                worker->Run(env);
            }
            std::shared_ptr<Environment> environment = Find(env);
            if (environment != nullptr) {
                std::lock_guard<std::recursive_mutex> lock(JSWorker::Mtx());
                environment->inFlight.erase(worker);
            }
        },
        [](const char *what) { LogFailure("callback delivery", what); });
}

// Environment teardown: stop deliveries, release the waiting queue threads, then drain the queues.
void Cleanup(void *arg) {
    napi_common::GuardedCall(
        [arg] {
            auto env = static_cast<napi_env>(arg);
            std::shared_ptr<Environment> environment;
            std::set<std::shared_ptr<JSWorker>> dropped;
            {
                std::lock_guard<std::recursive_mutex> lock(JSWorker::Mtx());
                auto found = Environments().find(env);
                if (found == Environments().end()) {
                    return;
                }
                environment = found->second;
                environment->stopping = true;
                // Swapped out so that the drops can happen after the lock is released.
                dropped.swap(environment->inFlight);
                auto &pending = JSWorker::refs();
                // References of a dying environment must not be touched later, so their queued
                // changes are discarded.
                pending.erase(std::remove_if(pending.begin(), pending.end(),
                                             [env](const JSWorker::PendingRef &entry) { return entry.env == env; }),
                              pending.end());
                Environments().erase(found);
                // Released under the lock, because Start and HolderRemoved check `stopping` under
                // the same lock before they use the function.
                napi_release_threadsafe_function(environment->tsfn, napi_tsfn_abort);
            }
            for (const std::shared_ptr<JSWorker> &worker : dropped) {
                // The queue threads must wake before onCleanup: if it waits for the queues to run
                // out, a thread still blocked in WaitDone would hang it.
                worker->Drop();
            }
            if (environment->onCleanup) {
                // Runs without the lock, since queue threads finishing their work take it to
                // destroy callbacks.
                environment->onCleanup();
            }
        },
        [](const char *what) { LogFailure("environment cleanup", what); });
}

}  // namespace

// ---- JSRawCallback, JSCallback ----

JSRawCallback::JSRawCallback(napi_env env, napi_value function) : m_env(env), m_thread(pthread_self()) {
    napi_valuetype type = napi_undefined;
    if (env == nullptr || function == nullptr || napi_typeof(env, function, &type) != napi_ok ||
        type != napi_function) {
        return;
    }
    // The initial count of 1 belongs to this object; with a null m_ref, later calls and the
    // JSCallback destructor do nothing.
    if (napi_create_reference(env, function, 1, &m_ref) != napi_ok) {
        m_ref = nullptr;
    }
}

void JSRawCallback::doCallbackResult(napi_value) {}

JSCallback::JSCallback(napi_env env, napi_value function) : JSRawCallback(env, function) {
    if (m_ref != nullptr) {
        JSWorker::HolderAdded(m_env);
    }
}

JSCallback::JSCallback(const JSCallback &other) : JSRawCallback(other) {
    if (m_ref != nullptr) {
        JSWorker::addOrRemoveRef(m_env, m_ref, true);
        JSWorker::HolderAdded(m_env);
    }
}

// The reference and its place in the holder count pass to the new object; clearing the source
// stops its destructor from giving them back.
JSCallback::JSCallback(JSCallback &&other) noexcept : JSRawCallback(other) { other.m_ref = nullptr; }

JSCallback::~JSCallback() {
    if (m_ref != nullptr) {
        // Must precede HolderRemoved: if this was the last holder, the settling it triggers has to
        // find this decrement in the queue.
        JSWorker::addOrRemoveRef(m_env, m_ref, false);
        JSWorker::HolderRemoved(m_env);
    }
}

void JSCallback::operator()(bool ok) const {
    // Values are built inside the job, because they need the JavaScript thread and an open handle
    // scope.
    Run([ok](napi_env env) {
        napi_value value = nullptr;
        napi_common::MakeBool(env, ok, &value);
        return std::vector<JSValue>{{env, value}};
    });
}

void JSCallback::operator()(bool ok, const std::string &text) const {
    Run([ok, text](napi_env env) {
        napi_value flag = nullptr;
        napi_value json = nullptr;
        napi_common::MakeBool(env, ok, &flag);
        napi_common::MakeUtf8(env, text, &json);
        return std::vector<JSValue>{{env, flag}, {env, json}};
    });
}

void JSCallback::operator()(const std::string &text, const std::shared_ptr<PixelMapRes> &picture) const {
    // Checked here as well as in Run, to spare the picture copy when there is no function to call.
    if (m_ref == nullptr) {
        return;
    }
    // The copy is made here, off the JavaScript thread; the delivering job only wraps it.
    std::shared_ptr<CreateNativePixelMapInfo> copy = ConvertToNapiValue(picture.get(), 0);
    Run([text, copy](napi_env env) {
        napi_value json = nullptr;
        napi_value pixelMap = nullptr;
        napi_common::MakeUtf8(env, text, &json);
        if (copy != nullptr) {
            pixelMap = ConvertToNapiValueInner(env, *copy);
        }
        if (pixelMap == nullptr) {
            napi_common::Undefined(env, &pixelMap);
        }
        return std::vector<JSValue>{{env, json}, {env, pixelMap}};
    });
}

void JSCallback::Run(std::function<std::vector<JSValue>(napi_env)> parameters) const {
    if (m_ref == nullptr) {
        return;
    }
    // The creating thread must call directly: waiting in Start would block the very thread that
    // has to deliver the job.
    if (pthread_equal(pthread_self(), m_thread) != 0) {
        napi_handle_scope scope = nullptr;
        if (napi_open_handle_scope(m_env, &scope) != napi_ok) {
            return;
        }
        JSWorker::autoRef(m_env);
        safeCallback(parameters(m_env));
        napi_close_handle_scope(m_env, scope);
        return;
    }
    // Start returns only after the job ran or was dropped, so `this` outlives it.
    JSWorker::Start(m_env, [this, parameters = std::move(parameters)](napi_env env) { safeCallback(parameters(env)); });
}

void JSCallback::safeCallback(const std::vector<JSValue> &list) const {
    std::vector<napi_value> argv;
    argv.reserve(list.size());
    for (const JSValue &value : list) {
        argv.push_back(value.value);
    }
    napi_value function = nullptr;
    if (napi_get_reference_value(m_env, m_ref, &function) != napi_ok || function == nullptr) {
        KVT_LOGE("callback function is gone");
        return;
    }
    napi_value receiver = nullptr;
    napi_get_undefined(m_env, &receiver);
    napi_value result = nullptr;
    // A JavaScript exception stays pending and reaches Node's uncaught-exception handling.
    if (napi_call_function(m_env, receiver, function, argv.size(), argv.data(), &result) == napi_ok) {
        const_cast<JSCallback *>(this)->doCallbackResult(result);
    }
}

// ---- JSWorker ----

std::vector<JSWorker::PendingRef> &JSWorker::refs() {
    static auto *pending = new std::vector<PendingRef>;
    return *pending;
}

// Allocated on the heap and not destroyed, so callbacks that die during process exit can still
// lock it.
std::recursive_mutex &JSWorker::Mtx() {
    static auto *mutex = new std::recursive_mutex;
    return *mutex;
}

void JSWorker::addOrRemoveRef(napi_env env, napi_ref ref, bool add) {
    std::lock_guard<std::recursive_mutex> lock(Mtx());
    if (Environments().count(env) == 0) {
        return;  // the environment is gone and took its references with it
    }
    refs().push_back({env, ref, add});
}

void JSWorker::autoRef(napi_env env) {
    // This environment's entries are moved out under the lock and applied after it is released;
    // those of other environments stay queued in order.
    std::vector<PendingRef> mine;
    {
        std::lock_guard<std::recursive_mutex> lock(Mtx());
        auto &pending = refs();
        for (auto it = pending.begin(); it != pending.end();) {
            if (it->env == env) {
                mine.push_back(*it);
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
    }
    // In recording order: a copy's increment always precedes its source's decrement, so a count reaches 0
    // only when no callback holds the reference any more.
    for (const PendingRef &entry : mine) {
        uint32_t count = 0;
        // Created at 1, copied to 2, source gone to 1, copy gone to 0: then the reference is
        // deleted.
        if (entry.add) {
            napi_reference_ref(env, entry.ref, &count);
        } else if (napi_reference_unref(env, entry.ref, &count) == napi_ok && count == 0) {
            napi_delete_reference(env, entry.ref);
        }
    }
}

bool JSWorker::InitEnvironment(napi_env env, std::function<void()> onCleanup) {
    auto environment = std::make_shared<Environment>();
    environment->env = env;
    environment->jsThread = pthread_self();
    environment->onCleanup = std::move(onCleanup);
    napi_value name = nullptr;
    // Queue size 0 means unbounded, and the thread count of 1 is matched by the single release in
    // Cleanup. On failure nothing is registered, so Start returns false and holder counting is
    // skipped.
    if (napi_create_string_utf8(env, "outfill callbacks", NAPI_AUTO_LENGTH, &name) != napi_ok ||
        napi_create_threadsafe_function(env, nullptr, nullptr, name, 0, 1, nullptr, nullptr, nullptr, CallJs,
                                        &environment->tsfn) != napi_ok) {
        KVT_LOGE("callbacks from the queues are unavailable: no thread-safe function");
        return false;
    }
    // Idle until a request holds a callback.
    napi_unref_threadsafe_function(env, environment->tsfn);
    {
        std::lock_guard<std::recursive_mutex> lock(Mtx());
        Environments()[env] = environment;
    }
    napi_add_env_cleanup_hook(env, Cleanup, env);
    return true;
}

// Must not be called on the JavaScript thread. Returns true after the job ran, false when it was
// refused, was dropped or threw.
bool JSWorker::Start(napi_env env, std::function<void(napi_env)> job) {
    auto worker = std::make_shared<JSWorker>(env, std::move(job));
    {
        // Held across the call, so the cleanup hook cannot release the function in between; the queue is
        // unbounded, so the blocking call never waits.
        std::lock_guard<std::recursive_mutex> lock(Mtx());
        auto found = Environments().find(env);
        if (found == Environments().end() || found->second->stopping) {
            return false;
        }
        auto box = std::make_unique<std::shared_ptr<JSWorker>>(worker);
        if (napi_call_threadsafe_function(found->second->tsfn, box.get(), napi_tsfn_blocking) != napi_ok) {
            return false;
        }
        box.release();
        // This insert precedes the erase in CallJs, which needs the lock held here.
        found->second->inFlight.insert(worker);
    }
    // Waits without the lock, since the job's delivery takes it.
    return worker->WaitDone();
}

void JSWorker::HolderAdded(napi_env env) {
    std::shared_ptr<Environment> environment = Find(env);
    if (environment == nullptr) {
        return;
    }
    environment->holders++;
    // Keeps Node's event loop alive while a callback is outstanding. A copy made on another thread
    // skips this and relies on the reference taken when its source was created on the JavaScript
    // thread.
    if (OnThreadOf(*environment) && !environment->tsfnReferenced) {
        napi_ref_threadsafe_function(env, environment->tsfn);
        environment->tsfnReferenced = true;
    }
}

void JSWorker::HolderRemoved(napi_env env) {
    std::shared_ptr<Environment> environment = Find(env);
    // fetch_sub returns the old value: 2 means another holder remains, 1 means this was the last.
    if (environment == nullptr || environment->holders.fetch_sub(1) != 1) {
        return;
    }
    if (OnThreadOf(*environment)) {
        Settle(env);
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(Mtx());
    if (!environment->stopping) {
        // Null data asks CallJs to settle, as reference changes belong on the JavaScript thread.
        napi_call_threadsafe_function(environment->tsfn, nullptr, napi_tsfn_nonblocking);
    }
}

void JSWorker::Run(napi_env env) {
    bool ran = false;
    napi_handle_scope scope = nullptr;
    if (napi_open_handle_scope(env, &scope) == napi_ok) {
        napi_common::GuardedCall(
            [&] {
                autoRef(env);
                m_job(env);
                ran = true;
            },
            [](const char *what) { LogFailure("callback job", what); });
        napi_close_handle_scope(env, scope);
    }
    // Reached also when the scope could not open or the job threw; without it the thread in
    // WaitDone would not wake.
    Finish(ran);
}

void JSWorker::Drop() { Finish(false); }

bool JSWorker::WaitDone() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Counting from 0, waiting first gives -1 and sleeps until Finish restores 0; finishing first
    // gives 1, which drops to 0 and passes at once.
    m_count--;
    m_cond.wait(lock, [this] { return m_count >= 0; });
    return m_ran;
}

void JSWorker::Finish(bool ran) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cleanup and CallJs may both finish one worker; the first outcome counts, and m_count rises
    // once.
    if (m_finished) {
        return;
    }
    m_finished = true;
    m_ran = ran;
    m_count++;
    m_cond.notify_one();
}

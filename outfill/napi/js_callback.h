// JavaScript functions callable from any thread. A JSCallback is the target of a std::function; its copies
// and destructions only record reference changes, which the JavaScript thread applies before each
// delivery. From another thread a call is posted through the environment's thread-safe function and the
// caller waits until it ran; on the JavaScript thread it runs directly.
#ifndef OUTFILL_NAPI_JS_CALLBACK_H
#define OUTFILL_NAPI_JS_CALLBACK_H

#include <napi/native_api.h>
#include <pthread.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "outfill_records.h"

class JSRawCallback {
public:
    // Takes a reference (count 1) when `function` is a function; otherwise the callback is empty.
    JSRawCallback(napi_env env, napi_value function);
    virtual ~JSRawCallback() = default;
    virtual void doCallbackResult(napi_value result);

protected:
    JSRawCallback(const JSRawCallback &) = default;
    JSRawCallback &operator=(const JSRawCallback &) = default;

    napi_env m_env = nullptr;
    napi_ref m_ref = nullptr;
    pthread_t m_thread{};
};

struct JSValue {
    napi_env env = nullptr;
    napi_value value = nullptr;
};

class JSCallback : public JSRawCallback {
public:
    JSCallback(napi_env env, napi_value function);
    JSCallback(const JSCallback &other);
    JSCallback(JSCallback &&other) noexcept;
    JSCallback &operator=(const JSCallback &) = delete;
    JSCallback &operator=(JSCallback &&) = delete;
    ~JSCallback() override;

    void operator()(bool ok) const;
    void operator()(bool ok, const std::string &text) const;
    // The picture is copied on the calling thread and becomes a JavaScript pixel map in the delivering job.
    void operator()(const std::string &text, const std::shared_ptr<PixelMapRes> &picture) const;

private:
    // Builds the parameters on the JavaScript thread and calls the function with them.
    void Run(std::function<std::vector<JSValue>(napi_env)> parameters) const;
    void safeCallback(const std::vector<JSValue> &list) const;
};

// One delivery to the JavaScript thread (environment, job, latch), and the module-wide bookkeeping of
// pending reference changes and of each environment's thread-safe function.
class JSWorker {
public:
    struct PendingRef {
        napi_env env;
        napi_ref ref;
        bool add;
    };

    static std::vector<PendingRef> &refs();
    static std::recursive_mutex &Mtx();

    // Records a reference change; only autoRef applies it.
    static void addOrRemoveRef(napi_env env, napi_ref ref, bool add);
    // Applies the environment's pending changes (JavaScript thread).
    static void autoRef(napi_env env);

    // Module init, on the JavaScript thread: the environment's thread-safe function, and a cleanup hook that
    // stops deliveries and then runs `onCleanup`.
    static bool InitEnvironment(napi_env env, std::function<void()> onCleanup);
    // Runs `job` on the JavaScript thread inside a handle scope after autoRef, and returns once it ran.
    // False when the environment delivers no more (stopped at exit): the job is dropped.
    static bool Start(napi_env env, std::function<void(napi_env)> job);
    // A callback holding a reference was made or copied; while one exists Node stays alive.
    static void HolderAdded(napi_env env);
    // The last holder gone lets Node exit, once the pending changes are applied on the JavaScript thread.
    static void HolderRemoved(napi_env env);

    JSWorker(napi_env env, std::function<void(napi_env)> job) : m_env(env), m_job(std::move(job)) {}

    // On the JavaScript thread: runs the job unless dropped, then releases the waiting caller.
    void Run(napi_env env);
    // Releases the waiting caller without running the job.
    void Drop();
    // Blocks the caller until the job ran or was dropped; true when it ran.
    bool WaitDone();

private:
    void Finish(bool ran);

    napi_env m_env;
    std::function<void(napi_env)> m_job;
    std::mutex m_mutex;
    std::condition_variable m_cond;
    int32_t m_count = 0;  // the caller waits while it is negative
    bool m_finished = false;
    bool m_ran = false;
};

#endif

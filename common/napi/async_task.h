// Node-API asynchronous work around one heap task that owns the whole request, like a baton: made on the
// JavaScript thread, worked on by a pool thread, packed and freed by the complete step.
#ifndef COMMON_NAPI_ASYNC_TASK_H
#define COMMON_NAPI_ASYNC_TASK_H

#include <napi/native_api.h>

#include <memory>
#include <utility>
#include <vector>

namespace napi_common {

template <class Request>
struct AsyncTask {
    napi_async_work work = nullptr;
    napi_deferred deferred = nullptr;  // promise form
    napi_ref callback = nullptr;       // callback form: count 1
    std::vector<napi_ref> keepAlive;   // JavaScript values whose memory the request borrows
    Request request;
};

// Deletes the task's references and its work. Safe on a task that never got either.
template <class Request>
void ReleaseTaskHandles(napi_env env, AsyncTask<Request> &task) noexcept {
    if (task.callback != nullptr) {
        napi_delete_reference(env, task.callback);
        task.callback = nullptr;
    }
    for (napi_ref ref : task.keepAlive) {
        napi_delete_reference(env, ref);
    }
    task.keepAlive.clear();
    if (task.work != nullptr) {
        napi_delete_async_work(env, task.work);
        task.work = nullptr;
    }
}

// Delivers `result` once: resolves the promise, or calls the callback with receiver undefined and the
// result as its only argument; then releases the task's handles. A null result is delivered as undefined.
template <class Request>
napi_status Settle(napi_env env, AsyncTask<Request> &task, napi_value result) noexcept {
    if (result == nullptr) {
        napi_get_undefined(env, &result);
    }
    napi_status status = napi_ok;
    if (task.deferred != nullptr) {
        status = napi_resolve_deferred(env, task.deferred, result);
        task.deferred = nullptr;
    } else if (task.callback != nullptr) {
        napi_value callback = nullptr;
        napi_value receiver = nullptr;
        status = napi_get_reference_value(env, task.callback, &callback);
        if (status == napi_ok && callback != nullptr) {
            napi_get_undefined(env, &receiver);
            status = napi_call_function(env, receiver, callback, 1, &result, nullptr);
        }
    }
    ReleaseTaskHandles(env, task);
    return status;
}

namespace detail {

template <class Request, auto Execute, auto Complete>
struct TaskSteps {
    static_assert(noexcept(Execute(std::declval<Request &>())), "the execute step must not throw");
    static_assert(noexcept(Complete(std::declval<napi_env>(), std::declval<Request &>())),
                  "the complete step must not throw");

    static void OnExecute(napi_env /*env*/, void *data) { Execute(static_cast<AsyncTask<Request> *>(data)->request); }

    static void OnComplete(napi_env env, napi_status /*status*/, void *data) {
        std::unique_ptr<AsyncTask<Request>> task(static_cast<AsyncTask<Request> *>(data));
        napi_value result = Complete(env, task->request);
        Settle(env, *task, result);
    }
};

}  // namespace detail

// Creates the promise when the task holds no callback, creates the work named `resourceName` and queues
// it at once. On success the work owns the task (`task` is emptied) and *returned is the promise, or
// undefined in the callback form. On failure the task stays with the caller, its handles released and a
// created promise settled with undefined, and *returned is untouched.
// Execute: void(Request &) noexcept, on a pool thread, no Node-API call.
// Complete: napi_value(napi_env, Request &) noexcept, on the JavaScript thread, builds the result.
template <class Request, auto Execute, auto Complete>
napi_status QueueTask(napi_env env, std::unique_ptr<AsyncTask<Request>> &task, const char *resourceName,
                      napi_value *returned) noexcept {
    using Steps = detail::TaskSteps<Request, Execute, Complete>;
    napi_value value = nullptr;
    napi_status status = napi_ok;
    if (task->callback == nullptr) {
        status = napi_create_promise(env, &task->deferred, &value);
    } else {
        status = napi_get_undefined(env, &value);
    }
    napi_value name = nullptr;
    if (status == napi_ok) {
        status = napi_create_string_utf8(env, resourceName, NAPI_AUTO_LENGTH, &name);
    }
    if (status == napi_ok) {
        status =
            napi_create_async_work(env, nullptr, name, Steps::OnExecute, Steps::OnComplete, task.get(), &task->work);
    }
    if (status == napi_ok) {
        status = napi_queue_async_work(env, task->work);
    }
    if (status != napi_ok) {
        if (task->deferred != nullptr) {
            napi_value undefined = nullptr;
            napi_get_undefined(env, &undefined);
            napi_resolve_deferred(env, task->deferred, undefined);
            task->deferred = nullptr;
        }
        ReleaseTaskHandles(env, *task);
        return status;
    }
    task.release();
    *returned = value;
    return napi_ok;
}

}  // namespace napi_common

#endif

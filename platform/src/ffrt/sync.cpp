// The runtime's mutex and condition variable: pthread objects in the caller's 64-byte storage.
#include <ffrt/condition_variable.h>
#include <ffrt/mutex.h>
#include <pthread.h>

// MutexOf and CondOf treat the caller's storage as the pthread object itself, so size and
// alignment must both fit; otherwise the build stops here.
static_assert(sizeof(pthread_mutex_t) <= sizeof(ffrt_mutex_t) && alignof(pthread_mutex_t) <= alignof(ffrt_mutex_t));
static_assert(sizeof(pthread_cond_t) <= sizeof(ffrt_cond_t) && alignof(pthread_cond_t) <= alignof(ffrt_cond_t));

namespace {

pthread_mutex_t *MutexOf(ffrt_mutex_t *mutex) { return reinterpret_cast<pthread_mutex_t *>(mutex->storage); }
pthread_cond_t *CondOf(ffrt_cond_t *cond) { return reinterpret_cast<pthread_cond_t *>(cond->storage); }
// Folds every pthread error number into ffrt_error; a null argument is reported apart from these,
// as ffrt_error_inval.
int Code(int pthreadResult) { return pthreadResult == 0 ? ffrt_success : ffrt_error; }

}  // namespace

extern "C" {

// Must come before any other use of the mutex. The attributes are ignored and a default mutex is
// made, which its holder must not lock again.
int ffrt_mutex_init(ffrt_mutex_t *mutex, const ffrt_mutexattr_t *) {
    return mutex == nullptr ? ffrt_error_inval : Code(pthread_mutex_init(MutexOf(mutex), nullptr));
}

int ffrt_mutex_lock(ffrt_mutex_t *mutex) {
    return mutex == nullptr ? ffrt_error_inval : Code(pthread_mutex_lock(MutexOf(mutex)));
}

int ffrt_mutex_unlock(ffrt_mutex_t *mutex) {
    return mutex == nullptr ? ffrt_error_inval : Code(pthread_mutex_unlock(MutexOf(mutex)));
}

int ffrt_mutex_destroy(ffrt_mutex_t *mutex) {
    return mutex == nullptr ? ffrt_error_inval : Code(pthread_mutex_destroy(MutexOf(mutex)));
}

int ffrt_cond_init(ffrt_cond_t *cond, const ffrt_condattr_t *) {
    return cond == nullptr ? ffrt_error_inval : Code(pthread_cond_init(CondOf(cond), nullptr));
}

// The caller must hold the mutex; it is released during the wait and held again on return.
// Wake-ups can be spurious, so callers test their condition in a loop.
int ffrt_cond_wait(ffrt_cond_t *cond, ffrt_mutex_t *mutex) {
    return cond == nullptr || mutex == nullptr ? ffrt_error_inval
                                               : Code(pthread_cond_wait(CondOf(cond), MutexOf(mutex)));
}

// A signal with no waiter is not remembered for a later wait.
int ffrt_cond_signal(ffrt_cond_t *cond) {
    return cond == nullptr ? ffrt_error_inval : Code(pthread_cond_signal(CondOf(cond)));
}

int ffrt_cond_broadcast(ffrt_cond_t *cond) {
    return cond == nullptr ? ffrt_error_inval : Code(pthread_cond_broadcast(CondOf(cond)));
}

// No thread may still be waiting on it.
int ffrt_cond_destroy(ffrt_cond_t *cond) {
    return cond == nullptr ? ffrt_error_inval : Code(pthread_cond_destroy(CondOf(cond)));
}

}  // extern "C"

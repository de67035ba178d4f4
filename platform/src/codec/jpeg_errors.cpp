#include "jpeg_errors.h"

#include <jerror.h>

#include <cstring>

namespace platform::codec {
namespace {

[[noreturn]] void OnJpegExit(j_common_ptr cinfo) {
    auto *state = reinterpret_cast<JpegErrorState *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, state->message);
    std::longjmp(state->jump, 1);
}

// libjpeg reports damaged data only as warnings and goes on with grey pixels; such a picture is not
// the file's, so these end the call. Harmless notes (unknown JFIF revision, odd ICC marker) do not.
bool MeansCorruptStream(int code) {
    switch (code) {
        case JWRN_ARITH_BAD_CODE:
        case JWRN_BOGUS_PROGRESSION:
        case JWRN_EXTRANEOUS_DATA:
        case JWRN_HIT_MARKER:
        case JWRN_HUFF_BAD_CODE:
        case JWRN_JPEG_EOF:
        case JWRN_MUST_RESYNC:
        case JWRN_NOT_SEQUENTIAL:
            return true;
        default:
            return false;
    }
}

// Level -1 is a warning; higher levels are trace output, which stays silent.
void OnJpegMessage(j_common_ptr cinfo, int level) {
    if (level == -1 && MeansCorruptStream(cinfo->err->msg_code)) {
        OnJpegExit(cinfo);
    }
}

void DropJpegOutput(j_common_ptr) {}

}  // namespace

jpeg_error_mgr *InstallJpegErrorHandlers(JpegErrorState &state) {
    std::memset(state.message, 0, sizeof(state.message));
    jpeg_error_mgr *manager = jpeg_std_error(&state.base);
    manager->error_exit = OnJpegExit;
    manager->emit_message = OnJpegMessage;
    manager->output_message = DropJpegOutput;
    return manager;
}

}  // namespace platform::codec

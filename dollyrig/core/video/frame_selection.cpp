// Which raw frame each input request of a transition gets. Raw frames are skipped where the transition
// speeds up; the MP4 writer later repeats pictures where it slows down, from the same slot table. The
// transitions that leave or enter the always-on display convert the cut-out to RGBA and darken it.
#include <cstdio>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/images/color_convert.h"
#include "dollyrig/core/video/transition_tables.h"
#include "dollyrig/core/video/video_encoder.h"

namespace OHOS::Media::Camera {

namespace {

constexpr uint32_t kFirstFileFrames = 60;  // raw frames per file before the second file is read
constexpr int kYuvI420ToRgba = 104;        // OpenCV's planar YUV 4:2:0 to RGBA conversion code

// The read-count ranges in which Lock2Aod and Home2Aod leave the slot table.
constexpr uint32_t kLock2AodInternalFirst = 16;
// Both bounds are inclusive, as are the Home2Aod ones below: after the first picture, read counts
// 16 and 38 take the internal path, 15 and 39 the slot table.
constexpr uint32_t kLock2AodInternalLast = 38;
constexpr uint32_t kHome2AodFourStepFirst = 8;
constexpr uint32_t kHome2AodFourStepLast = 110;

}  // namespace

// Prepares one picture by transition mode, then asks the encoder for its input layout. A failed
// preparation returns -1 before stride and sliceHeight are touched; they also keep the caller's
// values when the description is null or lacks the key. A mode outside 1 to 6 reads no frame and
// still returns 0.
int32_t VideoEncoder::ReadImgAndPreProcess(VideoEncoder *enc, int &stride, int &sliceHeight) {
    const AvcodecInfo &info = enc->m_info;
    const CropInfo crop{info.cropX, info.cropY, info.width, info.height};
    int32_t prepared = 0;
    switch (info.mode) {
        case 1:
            prepared = enc->ProcessAod2LockImg(enc, crop);
            break;
        case 2:
            prepared = enc->ProcessLock2HomeImg(enc, crop);
            break;
        case 3:
            prepared = enc->ProcessAod2HomeImg(enc, crop);
            break;
        case 4:
            prepared = enc->ProcessLock2AodImg(enc, crop);
            break;
        case 5:
            prepared = enc->ProcessHome2AodImg(enc, crop);
            break;
        case 6:
            prepared = enc->ProcessTv4Frame(enc, crop);
            break;
        default:
            break;
    }
    if (prepared != 0) {
        return -1;
    }
    if (enc->m_encInFrame_count == 0) {
        REC_LOGI("Encoder ReadSrcBuffer read out");
    }
    OH_AVFormat *format = OH_VideoEncoder_GetInputDescription(enc->m_encoder);
    if (format != nullptr) {
        (void)OH_AVFormat_GetIntValue(format, OH_MD_KEY_VIDEO_STRIDE, &stride);
        (void)OH_AVFormat_GetIntValue(format, OH_MD_KEY_VIDEO_SLICE_HEIGHT, &sliceHeight);
        // The description belongs to the caller of the query, so it is destroyed once for each
        // picture.
        OH_AVFormat_Destroy(format);
    }
    return 0;
}

// Loads the next raw frame into m_srcBuffer, replacing the one there, which is how callers skip
// frames: they read again. The read count picks the file: counts 0 to 59 use the first, later ones
// the second. Mode 5 walks both files backwards, mode 4 the first.
void VideoEncoder::ReadImgFromSdcard(VideoEncoder *enc) {
    const size_t frameSize = static_cast<size_t>(enc->m_frameSize);
    uint8_t *frame = enc->m_srcBuffer.data();
    const int32_t mode = enc->m_info.mode;
    if (enc->m_readCount < kFirstFileFrames) {
        if (mode == 4 || mode == 5) {
            // Stepping back comes before the read, so the position must start at the end of the
            // first wanted frame. With frames of 100 bytes and position 6000, the reads begin at
            // 5900, then 5800; the seek is needed each time because fread has moved the file
            // forward again.
            enc->m_readPos1 -= enc->m_frameSize;
            if (enc->m_readPos1 < 0 || std::fseek(enc->m_inputFile, enc->m_readPos1, SEEK_SET) != 0) {
                REC_LOGE("Encoder::ReadImgFromSdcard fseek2 failure");
                return;
            }
        }
        if (std::fread(frame, 1, frameSize, enc->m_inputFile) != frameSize) {
            REC_LOGE("Encoder::ReadImgFromSdcard fread3 failure");
            return;
        }
    } else if (mode == 5) {
        enc->m_readPos2 -= enc->m_frameSize;
        if (enc->m_readPos2 < 0 || std::fseek(enc->m_inputFileBack2, enc->m_readPos2, SEEK_SET) != 0) {
            REC_LOGE("Encoder::ReadImgFromSdcard fseek failure");
            return;
        }
        if (std::fread(frame, 1, frameSize, enc->m_inputFileBack2) != frameSize) {
            REC_LOGE("Encoder::ReadImgFromSdcard fread1 failure");
            return;
        }
    } else if (enc->m_inputFile2 == nullptr || std::fread(frame, 1, frameSize, enc->m_inputFile2) != frameSize) {
        REC_LOGE("Encoder::ReadImgFromSdcard fread2 failure");
        return;
    }
    // Reached only after a complete frame. The count also steers the parity checks and the ranges
    // of Lock2Aod and Home2Aod, so a failed read must not advance it.
    ++enc->m_readCount;
}

bool VideoEncoder::ReadFirstFileFrame() {
    const size_t frameSize = static_cast<size_t>(m_frameSize);
    if (std::fread(m_srcBuffer.data(), 1, frameSize, m_inputFile) != frameSize) {
        return false;
    }
    ++m_readCount;
    return true;
}

// Moves m_slot past a run of equal entries, the slots for which the writer repeats a picture. In a
// table 4, 5, 5, 5, 7 with m_slot 2 it stops at 4, where the step is 7 - 5 = 2. Slot 0 has no
// predecessor and is left alone.
void VideoEncoder::SkipRepeatedSlots(const uint8_t *table, int length) {
    if (m_slot < 1 || m_slot >= length || table[m_slot] != table[m_slot - 1]) {
        return;
    }
    const uint8_t current = table[m_slot];
    int slot = m_slot + 1;
    while (slot < length && table[slot] == current) {
        ++slot;
    }
    // A run that reaches the table's end leaves m_slot equal to length, which the step
    // calculations of the callers turn into 0.
    m_slot = static_cast<uint8_t>(slot);
}

int32_t VideoEncoder::CropOnly(CropInfo crop) {
    return CropYUVImage(m_srcBuffer.data(), m_info.srcWidth, m_info.srcHeight, crop, m_cropBuffer.data());
}

// Crops, converts and darkens in that order, each stage working on the previous one's output. The
// dims entries are used up one per prepared picture, not per slot, so m_dimIndex falls behind
// m_slot when slots are skipped; after the last entry, pictures pass without darkening.
int32_t VideoEncoder::CropCvtDim(CropInfo crop, const uint8_t *dims, int dimCount) {
    if (CropOnly(crop) != 0) {
        REC_LOGE("ReadSrcBuffer CropData Failure...");
        return -1;
    }
    if (m_yuvImage == nullptr || m_rgbaImage == nullptr ||
        !COLOR_CONVERT::opencvSetData(m_yuvImage, m_cropBuffer.data(), m_info.width) ||
        !COLOR_CONVERT::opencvCvtColor(m_yuvImage, m_rgbaImage, kYuvI420ToRgba)) {
        REC_LOGE("ReadSrcBuffer CvtColor Failure...");
        return -1;
    }
    if (m_dimIndex < dimCount) {
        DimRGBA(m_rgbaBuffer.data(), m_rgbaSize, dims[m_dimIndex]);
        ++m_dimIndex;
    }
    return 0;
}

// For pictures whose raw frame the caller has already read. The slot moves by one without a look
// at the table, and only when the picture is ready.
int32_t VideoEncoder::ProcImgCropAndCvt(VideoEncoder *enc, CropInfo crop, const uint8_t *dims, int dimCount) {
    if (enc->CropCvtDim(crop, dims, dimCount) != 0) {
        return -1;
    }
    ++enc->m_slot;
    return 0;
}

// The difference between neighbouring entries says how many raw frames to read: from 7 to 9 two
// are read and the second is used. For another step, or a slot outside the table, it returns 0
// with no read and the slot unchanged, so callers must move past equal entries first.
int32_t VideoEncoder::ProcCubicBezierFrame(VideoEncoder *enc, CropInfo crop, const uint8_t *table, const uint8_t *dims,
                                           int dimCount) {
    const int slot = enc->m_slot;
    const int length = SlotTableLength(table);
    const uint8_t step = slot >= 1 && slot < length ? static_cast<uint8_t>(table[slot] - table[slot - 1]) : 0;
    if (step == 2) {
        enc->ReadImgFromSdcard(enc);
        enc->ReadImgFromSdcard(enc);
    } else if (step == 1) {
        enc->ReadImgFromSdcard(enc);
    } else {
        return 0;
    }
    if (enc->CropCvtDim(crop, dims, dimCount) != 0) {
        return -1;
    }
    ++enc->m_slot;
    return 0;
}

// Brings the read count to an even number before the table step: at count 7 one frame is dropped
// to reach 8, and a step of 2 then uses the tenth. lastIndex is the last valid index, not the
// length.
int32_t VideoEncoder::ProcImgIterCBzList(VideoEncoder *enc, CropInfo crop, const uint8_t *table, int lastIndex,
                                         const uint8_t *dims, int dimCount) {
    if (enc->m_readCount % 2 == 1) {
        enc->ReadImgFromSdcard(enc);  // skipped
    }
    while (enc->m_slot >= 1 && enc->m_slot <= lastIndex && table[enc->m_slot] == table[enc->m_slot - 1]) {
        ++enc->m_slot;
    }
    return enc->ProcCubicBezierFrame(enc, crop, table, dims, dimCount) != 0 ? -1 : 0;
}

int32_t VideoEncoder::ProcessAod2LockImg(VideoEncoder *enc, CropInfo crop) {
    // The first slot has no earlier entry to subtract, so it reads exactly one frame.
    if (enc->m_slot == 0) {
        enc->ReadImgFromSdcard(enc);
        return enc->ProcImgCropAndCvt(enc, crop, DIM_AOD2LOCK, DIM_AOD2LOCK_LEN);
    }
    enc->SkipRepeatedSlots(CBZ_AOD2LOCK, CBZ_AOD2LOCK_LEN);
    return enc->ProcCubicBezierFrame(enc, crop, CBZ_AOD2LOCK, DIM_AOD2LOCK, DIM_AOD2LOCK_LEN);
}

// Lock2Home and the television: the first file forward, no conversion; -1 when the crop failed.
int32_t VideoEncoder::ProcessForwardOnly(CropInfo crop, const uint8_t *table, int length) {
    if (m_slot == 0) {
        (void)ReadFirstFileFrame();
    } else {
        SkipRepeatedSlots(table, length);
        const uint8_t step = m_slot < length ? static_cast<uint8_t>(table[m_slot] - table[m_slot - 1]) : 0;
        // For a step of 2 this read is overwritten by the shared one below, which supplies the
        // picture.
        if (step == 2) {
            (void)ReadFirstFileFrame();  // dropped
        } else if (step != 1) {
            return 0;
        }
        (void)ReadFirstFileFrame();
    }
    if (CropOnly(crop) != 0) {
        return -1;
    }
    ++m_slot;
    return 0;
}

int32_t VideoEncoder::ProcessLock2HomeImg(VideoEncoder *enc, CropInfo crop) {
    // Lock2Home runs on the slot table of Aod2Lock, so a change to that table alters both
    // transitions.
    if (enc->ProcessForwardOnly(crop, CBZ_AOD2LOCK, CBZ_AOD2LOCK_LEN) != 0) {
        REC_LOGE("ReadSrcBuffer CropData Failure...");
        return -1;
    }
    return 0;
}

int32_t VideoEncoder::ProcessTv4Frame(VideoEncoder *enc, CropInfo crop) {
    if (enc->ProcessForwardOnly(crop, CBZ_TV, CBZ_TV_LEN) != 0) {
        REC_LOGE("Tv ReadSrcBuffer CropData Failure %{public}d", enc->m_slot);
        return -1;
    }
    return 0;
}

int32_t VideoEncoder::ProcessAod2HomeImg(VideoEncoder *enc, CropInfo crop) {
    if (enc->m_slot == 0) {
        enc->ReadImgFromSdcard(enc);
        return enc->ProcImgCropAndCvt(enc, crop, DIM_AOD2HOME, DIM_AOD2HOME_LEN);
    }
    // The parity read comes on top of the table's step: at count 1 one frame is dropped, and a
    // step of 1 then uses the third frame.
    if (enc->m_readCount % 2 == 1) {
        enc->ReadImgFromSdcard(enc);  // skipped
    }
    enc->SkipRepeatedSlots(CBZ_AOD2HOME, CBZ_AOD2HOME_LEN);
    return enc->ProcCubicBezierFrame(enc, crop, CBZ_AOD2HOME, DIM_AOD2HOME, DIM_AOD2HOME_LEN);
}

int32_t VideoEncoder::ProcessLock2AodImg(VideoEncoder *enc, CropInfo crop) {
    if (enc->m_slot == 0) {
        enc->ReadImgFromSdcard(enc);
        if (enc->ProcImgCropAndCvt(enc, crop, DIM_LOCK2AOD, DIM_LOCK2AOD_LEN) != 0) {
            REC_LOGE("ReadSrcBuffer CropData Failure...");
            return -1;
        }
        return 0;
    }
    if (enc->m_readCount < kLock2AodInternalFirst || enc->m_readCount > kLock2AodInternalLast) {
        return enc->ProcImgIterCBzList(enc, crop, CBZ_LOCK2AOD, CBZ_LOCK2AOD_LEN - 1, DIM_LOCK2AOD, DIM_LOCK2AOD_LEN);
    }
    return enc->ProcImgLock2AodInternal(enc, crop);
}

// Alternates two ways of choosing a frame by the count modulo 5. From 16 (phase 1) three reads
// lead to 19; phase 4 then drops one frame and adds the table's step, so a step of 1 leads to 21,
// phase 1 again. That makes five raw frames for two pictures.
int32_t VideoEncoder::ProcImgLock2AodInternal(VideoEncoder *enc, CropInfo crop) {
    const uint32_t phase = enc->m_readCount % 5;
    if (phase == 2 || phase == 4) {
        enc->SkipRepeatedSlots(CBZ_LOCK2AOD, CBZ_LOCK2AOD_LEN);
        enc->ReadImgFromSdcard(enc);
        return enc->ProcCubicBezierFrame(enc, crop, CBZ_LOCK2AOD, DIM_LOCK2AOD, DIM_LOCK2AOD_LEN);
    }
    for (int i = 0; i < 3; ++i) {
        enc->ReadImgFromSdcard(enc);  // the third frame is used
    }
    if (enc->ProcImgCropAndCvt(enc, crop, DIM_LOCK2AOD, DIM_LOCK2AOD_LEN) != 0) {
        REC_LOGE("ReadSrcBuffer CropData Failure...");
        return -1;
    }
    return 0;
}

int32_t VideoEncoder::ProcessHome2AodImg(VideoEncoder *enc, CropInfo crop) {
    int32_t prepared = 0;
    if (enc->m_slot == 0) {
        enc->ReadImgFromSdcard(enc);
        prepared = enc->ProcImgCropAndCvt(enc, crop, DIM_HOME2AOD, DIM_HOME2AOD_LEN);
    } else if (enc->m_readCount < kHome2AodFourStepFirst || enc->m_readCount > kHome2AodFourStepLast) {
        prepared =
            enc->ProcImgIterCBzList(enc, crop, CBZ_HOME2AOD, CBZ_HOME2AOD_LEN - 1, DIM_HOME2AOD, DIM_HOME2AOD_LEN);
    } else {
        // Four reads per picture, with no look at the table. Entered at count 8, the groups end at
        // 12, 16 and so on; one ends exactly at 60, where reading changes to the second file, and
        // the last at 112, beyond the range, where the table takes over again.
        for (int i = 0; i < 4; ++i) {
            enc->ReadImgFromSdcard(enc);  // the fourth frame is used
        }
        prepared = enc->ProcImgCropAndCvt(enc, crop, DIM_HOME2AOD, DIM_HOME2AOD_LEN);
    }
    if (prepared != 0) {
        REC_LOGE("ReadSrcBuffer CropData Failure...");
        return -1;
    }
    return 0;
}

}  // namespace OHOS::Media::Camera

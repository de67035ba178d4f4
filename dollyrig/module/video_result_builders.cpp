/*
 * Builds plain JavaScript objects that tell the application which frames and files make up a
 * rendered video. Three results are made: the long-take object with its phases, the tablet
 * scripts, and the large-foldable parameters with video groups and a story board. The story board
 * comes from constant row tables, and one running index, passed by reference from part to part,
 * serves as both segment id and array position, so the parts must run in order. The small setters
 * drop the napi status, so a failed call shows up as a missing property rather than an error.
 */
#include "dollyrig/module/video_result_builders.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/napi/call_guard.h"
#include "common/napi/napi_read.h"
#include "common/napi/napi_write.h"
#include "dollyrig/core/dollyrig_log.h"

namespace {

using napi_common::SetNamed;

// Creates the number and attaches it in one step; neither status is looked at, so the object must
// already exist.
void SetInt(napi_env env, napi_value object, const char *name, int32_t value) {
    napi_value made = nullptr;
    napi_common::MakeInt32(env, value, &made);
    SetNamed(env, object, name, made);
}

void SetUint(napi_env env, napi_value object, const char *name, uint32_t value) {
    napi_value made = nullptr;
    napi_common::MakeUint32(env, value, &made);
    SetNamed(env, object, name, made);
}

void SetText(napi_env env, napi_value object, const char *name, const std::string &text) {
    napi_value made = nullptr;
    napi_common::MakeUtf8(env, text, &made);
    SetNamed(env, object, name, made);
}

// Long-take frame numbers of the fixed phases (60 frames a second, frames 0 to 281).
constexpr int kHome2AodStart = 120;
// End frames are inclusive: 120 to 167 is 48 frames.
constexpr int kHome2AodEnd = 167;
// Frames 168 to 170 belong to none of the fixed phases.
constexpr int kLock2AodStart = 171;
constexpr int kLock2AodEnd = 203;
// Follows directly on the Lock2Aod phase; 204 to 281 is 78 frames, or 1300 ms at 60 frames a
// second.
constexpr int kAod2HomeStart = 204;
constexpr int kAod2HomeEnd = 281;

// One story-board row: static frame, start, end (-1 still), duration (-1 derived), static unfold.
struct StoryRow {
    // The fields stand in the order in which AppendRows hands them to BigFoldStoryInfo and in
    // which the tables below list them. Four neighbours share one type, so swapping two would
    // still compile and silently mix up frames.
    int32_t staticFrame;
    int32_t startFrame;
    int32_t endFrame;
    int32_t duration;
    bool isStaticUnfold;
};

// Takes ids 1 to 6. A start above its end, as in 119 to 60, describes a segment played backwards.
constexpr StoryRow kPart1[] = {
    {47, 119, 60, -1, false},  {0, 120, 167, -1, false}, {0, 173, 203, -1, false},
    {59, 204, 281, -1, false}, {59, 60, 119, -1, false}, {45, 0, 59, -1, false},
};
// Takes ids 7 to 14. The row from 119 to 0 gives its duration outright: derived from its 120
// frames it would be 2000 ms, not 1300.
constexpr StoryRow kPart2[] = {
    {59, 0, 59, -1, true},     {59, 119, 60, -1, true}, {0, 120, 167, -1, true},   {0, 173, 203, -1, true},
    {119, 119, 0, 1300, true}, {59, 60, 119, -1, true}, {119, 119, -1, -1, false}, {59, 59, -1, -1, false},
};
// Takes ids 15 to 22, the end of the story board.
constexpr StoryRow kPart3[] = {
    {119, 119, -1, -1, false}, {59, 59, -1, -1, false}, {119, 204, 281, -1, false}, {0, 204, 281, -1, true},
    {119, 119, -1, -1, false}, {59, 59, -1, -1, false}, {0, 0, -1, -1, false},      {0, 0, -1, -1, false},
};

// Writes one segment per row at array position index, which is also the segment's id. With
// advanceAfterLast the index ends on the next free position; without it, on the last segment
// written.
template <size_t N>
void AppendRows(napi_env env, napi_value &array, int &index, const StoryRow (&rows)[N], bool advanceAfterLast) {
    for (size_t i = 0; i < N; ++i) {
        DOLLYRIG_JSONS::BigFoldStoryInfo info{
            index, rows[i].staticFrame, rows[i].startFrame, rows[i].endFrame, rows[i].duration, rows[i].isStaticUnfold};
        napi_value segment = nullptr;
        DOLLYRIG_JSONS::SetBigFoldStoryData(env, info, segment);
        napi_common::SetElement(env, array, static_cast<uint32_t>(index), segment);
        // The last row moves the index on request alone; the rows before it must, or they would
        // overwrite one another.
        if (i + 1 < N || advanceAfterLast) {
            ++index;
        }
    }
}

}  // namespace

namespace DOLLYRIG_UTILS {

std::string NapiChar2String(napi_env env, napi_value value) {
    DR_LOGD("start to read napi char");
    size_t length = 0;
    // A null buffer makes this call measure only: length receives the byte count without the
    // terminator and stays 0 when the value is not a string.
    napi_get_value_string_utf8(env, value, nullptr, 0, &length);
    // A failed read may leave an exception pending, which would disturb the napi calls that
    // follow.
    napi_common::ClearPendingException(env);
    DR_LOGI("the length of napi char is %ld", static_cast<long>(length));
    if (length == 0) {
        DR_LOGE_AT("NapiChar2String", "napi char is empty string");
        return std::string();
    }
    // One byte more than measured, because napi also writes a terminating null and would otherwise
    // cut the last character. copied leaves that null out, so it does not end up in the string.
    std::vector<char> buffer(length + 1, '\0');
    size_t copied = 0;
    napi_get_value_string_utf8(env, value, buffer.data(), buffer.size(), &copied);
    return std::string(buffer.data(), copied);
}

// The object must exist already, and areas needs at least one element.
void CameraMoverCacheVideoSetValue(napi_env &env, napi_value *object, napi_value &srcPath, AestheticRect *areas) {
    SetNamed(env, *object, "srcPath", srcPath);
    // The whole take in milliseconds: frames 0 to 281 are 282 frames, and 282 / 60 s is 4700 ms.
    SetUint(env, *object, "timeMS", 4700);
    SetUint(env, *object, "fps", 60);
    SetUint(env, *object, "width", static_cast<uint32_t>(areas[0].width));
    SetUint(env, *object, "height", static_cast<uint32_t>(areas[0].height));
    napi_value phases = nullptr;
    napi_common::MakeArray(env, &phases);
    // With 0, 59 and 119 the moving phases become Aod2Lock 0 to 59 and Lock2Home 60 to 119, which
    // meets the fixed Home2Aod phase at 120.
    DOLLYRIG_JSONS::GetLongTakeVideoInfo(env, phases, 0, 59, 119);
    SetNamed(env, *object, "phases", phases);
}

}  // namespace DOLLYRIG_UTILS

namespace DOLLYRIG_JSONS {

void SetPhaseData(napi_env env, int start, int end, std::string type, napi_value &out) {
    napi_common::MakeObject(env, &out);
    SetInt(env, out, "start", start);
    SetInt(env, out, "end", end);
    SetText(env, out, "type", type);
}

void GetLongTakeVideoInfo(napi_env env, napi_value &array, int aodFrame, int lockFrame, int homeFrame) {
    // Table order is array order, so moving a row changes the position at which the application
    // finds that phase. Rows with equal start and end are single frames. Only the rows built from
    // the parameters shift with them; the three built from constants stay put.
    const struct {
        int start;
        int end;
        const char *type;
    } phases[] = {
        {aodFrame, lockFrame, "Aod2Lock"},
        {lockFrame + 1, homeFrame, "Lock2Home"},
        {kHome2AodStart, kHome2AodEnd, "Home2Aod"},
        {kLock2AodStart, kLock2AodEnd, "Lock2Aod"},
        {kAod2HomeStart, kAod2HomeEnd, "Aod2Home"},
        {aodFrame, aodFrame, "Aod"},
        {lockFrame, lockFrame, "Lock"},
        {homeFrame, homeFrame, "Home"},
        {lockFrame, lockFrame, "Home2Lock"},
    };
    uint32_t index = 0;
    for (const auto &phase : phases) {
        napi_value entry = nullptr;
        SetPhaseData(env, phase.start, phase.end, phase.type, entry);
        napi_common::SetElement(env, array, index++, entry);
    }
}

void SetBigFoldStoryData(napi_env env, BigFoldStoryInfo &info, napi_value &out) {
    napi_common::MakeObject(env, &out);
    SetInt(env, out, "id", info.id);
    SetInt(env, out, "startFrame", info.startFrame);
    SetInt(env, out, "staticFrame", info.staticFrame);
    napi_value unfold = nullptr;
    napi_common::MakeBool(env, info.isStaticUnfold, &unfold);
    SetNamed(env, out, "isStaticUnfold", unfold);
    // A still segment ends here, without endFrame or duration properties.
    if (info.endFrame == -1) {
        return;
    }
    // Both end frames count, hence the + 1, and abs lets a backward segment work: 119 to 60 is 60
    // frames, 1000 ms. The cast drops the fraction, so 173 to 203, 31 frames, gives 516 ms.
    const int32_t duration =
        info.duration != -1 ? info.duration
                            : static_cast<int32_t>((std::abs(info.endFrame - info.startFrame) + 1) / 60.0 * 1000.0);
    SetInt(env, out, "endFrame", info.endFrame);
    SetInt(env, out, "staticFrame", info.staticFrame);
    SetInt(env, out, "duration", duration);
}

void BuildBigFoldJsonPart1(napi_env env, napi_value &array, int &index) { AppendRows(env, array, index, kPart1, true); }

void BuildBigFoldJsonPart2(napi_env env, napi_value &array, int &index) { AppendRows(env, array, index, kPart2, true); }

// Leaves index on its last segment, 22 in the full story board, so another part appended after it
// would have to advance first.
void BuildBigFoldJsonPart3(napi_env env, napi_value &array, int &index) {
    AppendRows(env, array, index, kPart3, false);
}

// Fills 23 elements. Element 0 is written by hand because it carries just an id, a static frame
// and the unfold flag, with no startFrame.
void GetBigFoldStoryBoardInfo(napi_env env, napi_value &array) {
    napi_value first = nullptr;
    napi_common::MakeObject(env, &first);
    SetInt(env, first, "id", 0);
    SetInt(env, first, "staticFrame", 45);
    napi_value unfold = nullptr;
    napi_common::MakeBool(env, false, &unfold);
    SetNamed(env, first, "isStaticUnfold", unfold);
    napi_common::SetElement(env, array, 0, first);
    // Position 0 is taken above, so the parts start at 1.
    int index = 1;
    BuildBigFoldJsonPart1(env, array, index);
    BuildBigFoldJsonPart2(env, array, index);
    BuildBigFoldJsonPart3(env, array, index);
}

// Numbers are written as text here, unlike in the other builders, so a reader of these objects has
// to parse them.
void SetEachVideoInfo(napi_env env, napi_value &out, VideoResolution resolution, std::string src, int videoTime) {
    napi_common::MakeObject(env, &out);
    SetText(env, out, "height", std::to_string(resolution.height));
    SetText(env, out, "width", std::to_string(resolution.width));
    SetText(env, out, "videoTime", std::to_string(videoTime));
    SetText(env, out, "fps", "60");
    SetText(env, out, "src", src);
    // The shape decides the type: a square video is "1", every other one "2".
    SetText(env, out, "foldStatusType", resolution.width == resolution.height ? "1" : "2");
}

// Reads areas 0 and 1. The file name is joined on directly, so directory must end with a slash.
void GetBigFoldGroupVideoInfo(napi_env env, napi_value &array, std::string &directory, AestheticRect *areas,
                              int videoTime) {
    napi_value unfolded = nullptr;
    SetEachVideoInfo(env, unfolded, {areas[0].width, areas[0].height}, directory + "outputVideo.mp4", videoTime);
    napi_common::SetElement(env, array, 0, unfolded);
    napi_value folded = nullptr;
    SetEachVideoInfo(env, folded, {areas[1].width, areas[1].height}, directory + "outputVideo2.mp4", videoTime);
    napi_common::SetElement(env, array, 1, folded);
}

// Fills an existing object and returns 0. The three BeginFps properties hold frame numbers, not
// rates: 119 is the same home frame the long take uses.
int CreateBigFoldBuildParams(napi_env env, napi_value object, AestheticRect *areas, int videoTime, int lockBeginFps) {
    std::string directory = "/long_take/base/resources/";
    SetUint(env, object, "screenWidth", static_cast<uint32_t>(areas[1].width));
    SetUint(env, object, "aodBeginFps", 0);
    SetUint(env, object, "lockBeginFps", static_cast<uint32_t>(lockBeginFps));
    SetUint(env, object, "homeBeginFps", 119);
    napi_value groups = nullptr;
    napi_common::MakeArray(env, &groups);
    GetBigFoldGroupVideoInfo(env, groups, directory, areas, videoTime);
    SetNamed(env, object, "groupVideoInfos", groups);
    napi_value story = nullptr;
    napi_common::MakeArray(env, &story);
    GetBigFoldStoryBoardInfo(env, story);
    SetNamed(env, object, "storyBoardInfos", story);
    return 0;
}

void SetPadJsonScriptValue(napi_env env, napi_value object, VideoResolution resolution, int frameRate,
                           std::string path) {
    SetUint(env, object, "width", static_cast<uint32_t>(resolution.width));
    SetUint(env, object, "height", static_cast<uint32_t>(resolution.height));
    SetUint(env, object, "frameRate", static_cast<uint32_t>(frameRate));
    SetText(env, object, "srcPath", path);
}

// Reads two script objects and areas 0 and 2, so areas needs at least three elements; area 1 is
// not used.
void BuildPadJsonScript(napi_env env, napi_value *objects, AestheticRect *areas, int frameRate) {
    const struct {
        int object;
        const char *property;
        int area;
        const char *path;
    } scripts[] = {
        {0, "base", 0, "outputvideo_1.mp4"},
        {0, "land", 2, "outputvideo_3.mp4"},
        {1, "base", 0, "outputvideo_0.mp4"},
        {1, "land", 2, "outputvideo_2.mp4"},
    };
    for (const auto &script : scripts) {
        napi_value target = nullptr;
        // A missing script object makes its set calls fail quietly; the others are still filled.
        if (napi_get_named_property(env, objects[script.object], script.property, &target) != napi_ok) {
            napi_common::ClearPendingException(env);
            continue;
        }
        SetPadJsonScriptValue(env, target, {areas[script.area].width, areas[script.area].height}, frameRate,
                              script.path);
        // The setters return nothing, so an exception from a failed set would still be pending at
        // the next lookup and make that fail too.
        napi_common::ClearPendingException(env);
    }
}

}  // namespace DOLLYRIG_JSONS

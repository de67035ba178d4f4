/*
 * Writes a JSON value on one line: {"a":1} stays {"a":1}, plus a newline.
 */
#include "expand/result_text.h"

std::string WriteCompactJson(const Json::Value &root) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, root) + "\n";
}

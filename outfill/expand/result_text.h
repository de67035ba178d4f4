// The result texts handed to JavaScript: jsoncpp, keys sorted, compact, one trailing newline.
#ifndef OUTFILL_EXPAND_RESULT_TEXT_H
#define OUTFILL_EXPAND_RESULT_TEXT_H

#include <json/json.h>

#include <string>

std::string WriteCompactJson(const Json::Value &root);

#endif

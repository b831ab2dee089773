// The JSON writer of the state snapshot: each subsystem writes its fields
// through these routines, tables as lists of their live records.
#pragma once
#include <string>

struct JsonWriter {
    std::string text;
    bool needComma = false;
};

void jsonBeginObject(JsonWriter& j, const char* key = nullptr);
void jsonEndObject(JsonWriter& j);
void jsonBeginArray(JsonWriter& j, const char* key = nullptr);
void jsonEndArray(JsonWriter& j);
void jsonInt(JsonWriter& j, const char* key, long long value);
void jsonFloat(JsonWriter& j, const char* key, double value);
void jsonBool(JsonWriter& j, const char* key, bool value);
// CP1251 text is written as its UTF-8 form.
void jsonText(JsonWriter& j, const char* key, const char* value);
// key may be null inside arrays
void jsonIntArray(JsonWriter& j, const char* key, const int* values, int count);
void jsonBoolArray(JsonWriter& j, const char* key, const bool* values, int count);

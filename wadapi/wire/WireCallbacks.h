#pragma once
// The three callbacks through which the chat library reports back to the
// program that brought the link up. Every string handed to one is
// length-prefixed: a 32-bit byte count stands just before the first byte,
// and a NUL follows the last.

#include <cstdint>

extern "C" {
typedef void (*WadapiStatusCallback)(const char* status);
typedef void (*WadapiMessageCallback)(const char* text, std::int16_t value, const char* text2);
typedef void (*WadapiTextCallback)(const char* text);
}

/*
 * Gives the one shared probe that only reads, made on first use.
 */
#include "chat/TextProbe.h"

TextProbe& TextProbe::plain() {
    static TextProbe probe;
    return probe;
}

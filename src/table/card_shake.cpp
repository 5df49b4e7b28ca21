/*
 * Passes the end of each clip to its callback, if one is set.
 */
#include "table/card_shake.h"

void CardShake::OnShakeStop() {
    if (cb) {
        cb();
    }
}

void CardShake::OnFlipStop() {
    if (flipCB) {
        flipCB();
    }
}

#pragma once

#include "ui/ui_message_box.h"

// The yes/no question box; it behaves as the message box, only its scene layout differs.
class UIMessageBoxNY : public UIMessageBox {};

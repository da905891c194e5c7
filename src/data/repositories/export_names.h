#pragma once

#include <QString>

namespace kalvo {

// "kalvo_" + the profile name with every UTF-16 code unit other than an ASCII letter, digit, "_" or "-" replaced
// by one "_": the start of the file names of every export, safe as a file name on any platform.
QString exportFileStem(const QString& profileName);

} // namespace kalvo

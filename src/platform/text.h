// The one conversion between record text (Windows-1252 bytes) and Qt's strings, and the
// fixed-pitch font that fixed-column reports need.
#pragma once

#include <QFont>
#include <QString>
#include <string>
#include <string_view>

namespace zentor::platform {

// Record bytes to text for the screen.
QString ToQString(std::string_view bytes);
// Screen text to record bytes; a character Windows-1252 cannot hold becomes "?".
std::string FromQString(const QString& text);

// A fixed-pitch font of the given size, for reports laid out in fixed columns.
QFont FixedPitchFont(double pointSize = 10);

}  // namespace zentor::platform

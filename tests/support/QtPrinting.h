#pragma once

#include <QString>

#include <ostream>

// Lets a failing check show texts and lists of texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

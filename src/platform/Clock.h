#pragma once

#include <QDate>
#include <QLocale>

namespace platform {

// Today's date, read once per use, and the locale whose day and month names the board shows.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDate today() const = 0;
  virtual QLocale locale() const = 0;
};

class SystemClock : public Clock {
 public:
  QDate today() const override { return QDate::currentDate(); }
  QLocale locale() const override { return QLocale::system(); }
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(QDate today = QDate(2026, 12, 14), QLocale locale = QLocale(QLocale::English))
      : m_today(today), m_locale(std::move(locale)) {}
  QDate today() const override { return m_today; }
  QLocale locale() const override { return m_locale; }
  void setToday(QDate today) { m_today = today; }
  void setLocale(const QLocale& locale) { m_locale = locale; }

 private:
  QDate m_today;
  QLocale m_locale;
};

}  // namespace platform

// The floor of the board's opening: a plain Qt program, with none of Kestrova's code, that maps
// one window holding the controls a board for a class of 30 holds, of the same kinds, sizes,
// fonts and visibility: 248 pictures (plain pixmaps in labels), 66 text labels, 8 text boxes,
// 2 list boxes and 30 tag boxes, 354 controls in a window of the board's size, made in the
// board's order. The board's own benchmark (BM_ProcessTakeAgainstBareBoard) starts it.
//
//   kestrova-bare-board [WAIT_MS]
//
// Like the program at the teacher's click, it first has a plain window of the main menu's size on
// screen and the system's fonts listed (the program's pictures have needed them by then), and
// waits WAIT_MS; it then times from the board's first control to the board mapped and
// painted, closing the first window on the way as Take closes the menu, and writes its resident
// memory in kilobytes and that time in microseconds.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QThread>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

QFont boldFont(int pixels) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

// One pixmap per kind of picture, shared by every control that shows it, as the board's are.
QPixmap pictureOf(QSize size, QColor color, qreal ratio) {
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(color);
  return pixmap;
}

QLabel* picture(QWidget* parent, const QPixmap& pixmap, QRect place) {
  auto* label = new QLabel(parent);
  label->setPixmap(pixmap);
  label->setGeometry(place);
  return label;
}

QLabel* text(QWidget* parent, const QString& caption, const QFont& font, QRect place) {
  auto* label = new QLabel(caption, parent);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  label->setGeometry(place);
  return label;
}

// Out of line, so that a profiler can count the opening alone.
[[gnu::noinline]] void buildBoard(QLabel& window) {
  const qreal ratio = window.devicePixelRatioF();
  const QColor translucent(20, 60, 160, 230);
  window.setPixmap(pictureOf({783, 585}, QColor(30, 80, 170), ratio));
  window.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  window.setFixedSize(1221, 582);
  window.setWindowTitle(QStringLiteral("Attendance For Room 12"));

  picture(&window, pictureOf({450, 583}, QColor(200, 200, 200), ratio), {783, 0, 450, 583});
  picture(&window, pictureOf({299, 217}, QColor(40, 160, 60), ratio), {248, 280, 299, 217});
  // The list panel: two columns of fifteen rows of a plate, three marks and a name.
  const QPixmap plate = pictureOf({134, 31}, translucent, ratio);
  const QPixmap present = pictureOf({34, 31}, QColor(0, 160, 0, 230), ratio);
  const QPixmap absent = pictureOf({34, 31}, QColor(200, 0, 0, 230), ratio);
  const QPixmap note = pictureOf({34, 31}, QColor(230, 200, 0, 230), ratio);
  const QFont listFont = boldFont(16);
  for (int row = 0; row < 30; ++row) {
    const int left = row < 15 ? 792 : 1008;
    const int top = 61 + (row % 15) * 35;
    picture(&window, plate, {left, top, 134, 31});
    picture(&window, present, {left + 136, top, 34, 31})->hide();
    picture(&window, absent, {left + 176, top, 34, 31});
    picture(&window, note, {left + 136, top, 34, 31})->hide();
    text(&window, QStringLiteral("Student %1").arg(row + 1), listFont, {left, top + 3, 129, 25});
  }
  // The five buttons; the Show button is hidden behind the Hide button.
  const QPixmap button = pictureOf({133, 46}, QColor(120, 40, 160, 230), ratio);
  picture(&window, button, {368, 528, 133, 46});
  picture(&window, button, {504, 528, 133, 46});
  picture(&window, button, {504, 528, 133, 46})->hide();
  picture(&window, button, {640, 528, 133, 46});
  picture(&window, pictureOf({71, 58}, translucent, ratio), {704, 8, 71, 58});
  // The date row: 91 pictures in four places; one of each family shows, but of the French ones.
  const struct {
    int count;
    QRect place;
    bool oneShows;
  } dates[] = {{7, {128, 56, 189, 36}, true},  {7, {128, 56, 189, 36}, false},
               {12, {320, 56, 189, 36}, true}, {12, {320, 56, 189, 36}, false},
               {31, {512, 55, 62, 36}, true},  {22, {576, 56, 94, 36}, true}};
  for (const auto& family : dates) {
    const QPixmap pixmap = pictureOf(family.place.size(), translucent, ratio);
    for (int i = 0; i < family.count; ++i) {
      picture(&window, pixmap, family.place)->setVisible(family.oneShows && i == 3);
    }
  }
  // The hidden state: five labels and eight text boxes.
  for (int i = 0; i < 5; ++i) {
    (new QLabel(QStringLiteral("Label1"), &window))->hide();
  }
  for (int i = 0; i < 8; ++i) {
    auto* box = new QLineEdit(&window);
    box->setGeometry(8, 8 + 20 * i, 129, 19);
    box->hide();
  }
  // The name tags: a box holding the tag's picture under its name.
  const QPixmap tag = pictureOf({166, 31}, translucent, ratio);
  const QFont tagFont = boldFont(19);
  for (int slot = 1; slot <= 30; ++slot) {
    auto* box = new QWidget(&window);
    box->setGeometry(8 + ((slot - 1) % 3) * 200, 120 + ((slot - 1) / 3) * 40, 169, 33);
    if (slot == 7) {
      text(box, QStringLiteral("Student Name"), boldFont(11), {0, 0, 169, 33});
    }
    picture(box, tag, {0, 0, 166, 31});
    text(box, QStringLiteral("Student %1").arg(slot), tagFont, {0, 0, 169, 33});
  }
  // The two hidden name lists; the class is not signed in yet.
  auto* absentList = new QListWidget(&window);
  for (int slot = 1; slot <= 30; ++slot) {
    absentList->addItem(QStringLiteral("Student %1").arg(slot));
  }
  absentList->hide();
  (new QListWidget(&window))->hide();
}

[[gnu::noinline]] void waitUntilOnScreen(const QWidget& window) {
  while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

long residentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("VmRSS:")) {  // "VmRSS:    39400 kB"
        return line.mid(6).trimmed().split(' ').value(0).toLong();
      }
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int waitMs = argc > 1 ? std::atoi(argv[1]) : 0;
  auto* menu = new QWidget;
  menu->setFixedSize(782, 584);
  menu->show();
  waitUntilOnScreen(*menu);
  QFontDatabase::families();
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < waitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, int(waitMs - waited.elapsed()));
    QThread::msleep(1);
  }
  QElapsedTimer opening;
  opening.start();
  QLabel window;
  buildBoard(window);
  window.show();
  delete menu;
  waitUntilOnScreen(window);
  const qint64 elapsedUs = opening.nsecsElapsed() / 1000;
  std::printf("%ld %lld", residentKilobytes(), static_cast<long long>(elapsedUs));
  std::fflush(stdout);
  std::_Exit(0);
}

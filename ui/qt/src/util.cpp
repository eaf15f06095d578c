// Texts, colours, fonts and key codes at the boundary between the model and Qt.
#include <QKeyEvent>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "internal.h"
#include "qxm/core/number_text.h"
#include "qxm/sys/encoding.h"

namespace qxm::ui::qt::detail {

QString decode(std::string_view bytes, int charset) {
  const std::string utf8 = sys::toUtf8(bytes, sys::codePageForCharacterSet(charset));
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string encode(const QString &text, int charset) {
  const QByteArray utf8 = text.toUtf8();
  return sys::fromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                       sys::codePageForCharacterSet(charset));
}

QString mnemonicText(std::string_view bytes, int charset) {
  QString s = decode(bytes, charset);
  s.replace(QLatin1Char('&'), QStringLiteral("&&"));
  s.replace(QStringLiteral("__"), QStringLiteral("&"));
  return s;
}

QString fileName(std::string_view bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool readTyped(const QString &typed, double *value) {
  const QString text = typed.trimmed();
  const qsizetype n = text.size();
  qsizetype i = 0;
  QByteArray c; // the number in the C locale's form
  const auto digit = [&text](qsizetype at) { return text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9'); };
  const auto sign = [&](qsizetype at) { return text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-'); };
  if (i < n && sign(i))
    c += text[i++].toLatin1();
  int digits = 0;
  bool point = false;
  for (; i < n; ++i) {
    if (digit(i)) {
      c += text[i].toLatin1();
      ++digits;
    } else if ((text[i] == QLatin1Char('.') || text[i] == QLatin1Char(',')) && !point) {
      c += '.';
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0)
    return false;
  if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    c += 'e';
    if (++i < n && sign(i))
      c += text[i++].toLatin1();
    int exponent = 0;
    for (; i < n && digit(i); ++i, ++exponent)
      c += text[i].toLatin1();
    if (exponent == 0)
      return false;
  }
  if (i < n)
    return false;
  bool ok = false;
  const double v = c.toDouble(&ok);
  if (!ok || !std::isfinite(v))
    return false;
  *value = v == 0 ? 0.0 : v;
  return true;
}

bool takeTyped(const QString &text, bool whole, int decimals, double min, double max, double *value) {
  double v = 0;
  if (!readTyped(text, &v) || (whole && v != std::trunc(v)))
    return false;
  if (!whole)
    v = QString::number(v, 'f', std::clamp(decimals, 0, 15)).toDouble();
  if (v == 0)
    v = 0.0;
  if (v < min || v > max)
    return false;
  *value = v;
  return true;
}

// The printouts repeat what a field shows through the same routine, so the two cannot differ.
QString shownNumber(double value, int decimals) {
  return QString::fromStdString(qxm::core::shownNumberText(value, decimals));
}

QString oneLine(QString text) {
  text.removeIf([](QChar ch) { return ch.unicode() < 0x20 || ch.unicode() == 0x7F; });
  return text;
}

QColor color(int rgb) {
  if (rgb == VAL_TRANSPARENT)
    return QColor(Qt::transparent);
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

int ctrlInt(int panel, int control, int attribute, int fallback) {
  int v = 0;
  return GetCtrlAttribute(panel, control, attribute, &v) < 0 ? fallback : v;
}

double ctrlDouble(int panel, int control, int attribute, double fallback) {
  double v = 0;
  return GetCtrlAttribute(panel, control, attribute, &v) < 0 ? fallback : v;
}

std::string ctrlText(int panel, int control, int attribute) {
  std::string v;
  return GetCtrlAttribute(panel, control, attribute, &v) < 0 ? std::string() : v;
}

int panelInt(int panel, int attribute, int fallback) {
  int v = 0;
  return GetPanelAttribute(panel, attribute, &v) < 0 ? fallback : v;
}

QString fontFamily(const std::string &face) {
  static const QString sans = QStringLiteral("Liberation Sans");
  if (face.empty() || face.rfind("VAL_", 0) == 0 || face.rfind("NI", 0) == 0)
    return sans;
  const QString f = QString::fromStdString(face).toLower();
  if (f.startsWith(QLatin1String("courier")) || f.contains(QLatin1String("mono")) ||
      f.startsWith(QLatin1String("lucida console")))
    return QStringLiteral("Liberation Mono");
  if (f.startsWith(QLatin1String("times")) ||
      (f.contains(QLatin1String("serif")) && !f.contains(QLatin1String("sans"))))
    return QStringLiteral("Liberation Serif");
  if (f == QLatin1String("arial") || f == QLatin1String("helvetica") || f.startsWith(QLatin1String("ms sans")) ||
      f.startsWith(QLatin1String("microsoft sans")) || f == QLatin1String("tahoma") ||
      f.startsWith(QLatin1String("segoe")) || f == QLatin1String("verdana"))
    return sans;
  return QString::fromStdString(face);
}

QFont uiFont(int pixelSize) {
  QFont f(fontFamily(std::string()));
  f.setPixelSize(std::max(1, pixelSize));
  f.setStyleHint(QFont::SansSerif);
  f.setHintingPreference(QFont::PreferNoHinting); // the same advances at every size
  return f;
}

int scaledPixels(int panel, int size) {
  const qxui::Panel *p = qxui::findPanel(panel);
  const double s = p ? p->fontScale() : 1.0;
  return s == 1.0 ? size : std::max(6, static_cast<int>(std::lround(size * s)));
}

QFont ctrlFont(int panel, int control, bool label) {
  const std::string face = ctrlText(panel, control, label ? ATTR_LABEL_FONT : ATTR_TEXT_FONT);
  if (qxui::findMetaFont(face)) {
    QFont f = namedFont(face); // a meta font carries its own size and style
    f.setPixelSize(scaledPixels(panel, f.pixelSize()));
    return f;
  }
  const int size = ctrlInt(panel, control, label ? ATTR_LABEL_POINT_SIZE : ATTR_TEXT_POINT_SIZE, 13);
  QFont f = uiFont(scaledPixels(panel, size > 0 ? size : 13));
  f.setFamily(fontFamily(face));
  f.setBold(ctrlInt(panel, control, label ? ATTR_LABEL_BOLD : ATTR_TEXT_BOLD) != 0);
  if (!label) {
    f.setItalic(ctrlInt(panel, control, ATTR_TEXT_ITALIC) != 0);
    f.setUnderline(ctrlInt(panel, control, ATTR_TEXT_UNDERLINE) != 0);
    f.setStrikeOut(ctrlInt(panel, control, ATTR_TEXT_STRIKEOUT) != 0);
  }
  return f;
}

Qt::Alignment justification(int code, Qt::Alignment vertical) {
  Qt::Alignment h = Qt::AlignLeft;
  if (code == 1)
    h = Qt::AlignRight;
  else if (code == 2)
    h = Qt::AlignHCenter;
  else if ((code & 0x30) == 16)
    h = Qt::AlignRight;
  else if ((code & 0x30) == 32)
    h = Qt::AlignHCenter;
  if (code >= 16 && (code & 0xC0) == 128)
    vertical = Qt::AlignVCenter;
  return h | vertical;
}

QColor readableOn(const QColor &background, const QColor &text) {
  auto lum = [](const QColor &c) { return (0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue()) / 255.0; };
  if (background.alpha() == 0 || std::abs(lum(background) - lum(text)) >= 0.4)
    return text;
  return lum(background) > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

void setTextColor(QPalette &palette, QPalette::ColorRole role, const QColor &color) {
  palette.setColor(QPalette::Active, role, color);
  palette.setColor(QPalette::Inactive, role, color);
}

namespace {

struct KeyMap {
  int qt;
  int code;
};
constexpr KeyMap kKeys[] = {
    {Qt::Key_Delete, VAL_FWD_DELETE_VKEY}, {Qt::Key_Backspace, VAL_BACKSPACE_VKEY},
    {Qt::Key_Escape, VAL_ESC_VKEY},        {Qt::Key_Tab, VAL_TAB_VKEY},
    {Qt::Key_Backtab, VAL_TAB_VKEY},       {Qt::Key_Return, VAL_ENTER_VKEY},
    {Qt::Key_Enter, VAL_ENTER_VKEY},       {Qt::Key_Up, VAL_UP_ARROW_VKEY},
    {Qt::Key_Down, VAL_DOWN_ARROW_VKEY},   {Qt::Key_Left, VAL_LEFT_ARROW_VKEY},
    {Qt::Key_Right, VAL_RIGHT_ARROW_VKEY}, {Qt::Key_Insert, VAL_INSERT_VKEY},
    {Qt::Key_Home, VAL_HOME_VKEY},         {Qt::Key_End, VAL_END_VKEY},
    {Qt::Key_PageUp, VAL_PAGE_UP_VKEY},    {Qt::Key_PageDown, VAL_PAGE_DOWN_VKEY},
};

} // namespace

int keyCode(const QKeyEvent &e, int charset) {
  int code = 0;
  const int k = e.key();
  for (const KeyMap &m : kKeys)
    if (m.qt == k)
      code = m.code;
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
    code = VAL_F1_VKEY + (k - Qt::Key_F1) * 0x100;
  const Qt::KeyboardModifiers mods = e.modifiers();
  if (code == 0) {
    if (mods & Qt::ControlModifier) {
      // Ctrl+letter: the letter's code with the menu-key modifier.
      if (k >= Qt::Key_A && k <= Qt::Key_Z)
        code = 'A' + (k - Qt::Key_A);
      else if (k >= Qt::Key_0 && k <= Qt::Key_9)
        code = '0' + (k - Qt::Key_0);
    } else {
      const std::string bytes = encode(e.text(), charset);
      if (bytes.size() == 1 && static_cast<unsigned char>(bytes[0]) >= 0x20)
        code = static_cast<unsigned char>(bytes[0]);
    }
    if (code == 0)
      return 0;
  } else if (mods & Qt::ShiftModifier) {
    code |= VAL_SHIFT_MODIFIER;
  }
  if (mods & Qt::ControlModifier)
    code |= VAL_MENUKEY_MODIFIER;
  if (mods & Qt::AltModifier)
    code |= VAL_UNDERLINE_MODIFIER;
  return code;
}

std::unique_ptr<QKeyEvent> keyEvent(int code, int charset) {
  Qt::KeyboardModifiers mods;
  if (code & VAL_MENUKEY_MODIFIER)
    mods |= Qt::ControlModifier;
  if (code & VAL_SHIFT_MODIFIER)
    mods |= Qt::ShiftModifier;
  if (code & VAL_UNDERLINE_MODIFIER)
    mods |= Qt::AltModifier;
  const int vkey = code & VAL_VKEY_MASK;
  if (vkey) {
    int key = 0;
    for (const KeyMap &m : kKeys)
      if (m.code == vkey && key == 0)
        key = m.qt;
    if (vkey >= VAL_F1_VKEY && vkey <= VAL_F12_VKEY)
      key = Qt::Key_F1 + (vkey - VAL_F1_VKEY) / 0x100;
    if (key == 0)
      return nullptr;
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, key, mods);
  }
  const char ch = static_cast<char>(code & VAL_ASCII_KEY_MASK);
  if (ch == 0)
    return nullptr;
  const QString text = decode(std::string_view(&ch, 1), charset);
  const int key = text.isEmpty() ? 0 : static_cast<int>(text.at(0).toUpper().unicode());
  return std::make_unique<QKeyEvent>(QEvent::KeyPress, key, mods, (mods & Qt::ControlModifier) ? QString() : text);
}

} // namespace qxm::ui::qt::detail

/*
 * Puts each control of a form on top of a Qt widget, action or timer. A constructor reads the
 * layout row in def_, builds the Qt object, connects its signals and, where there is a widget,
 * passes it to Attach. Setters write the row or a cached field and push it to Qt; user actions
 * come back through signals or FilterEvent and leave through Fire. Cached values such as last_ and
 * value_ tell a real change from an echo of one already known. CopyStateFrom casts its argument
 * unchecked, so both controls must be of the same type.
 */
#include "platform/controls.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/colors.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "platform/platform_internal.h"
#include "platform/text.h"
#include "platform/wait.h"
#include "platform/widgets.h"

namespace zentor::platform {
namespace {

// Text sits at the top in each case, and an alignment other than Right or Center falls back to
// left.
Qt::Alignment ToQtAlign(Align a) {
  switch (a) {
    case Align::Right:
      return Qt::AlignRight | Qt::AlignTop;
    case Align::Center:
      return Qt::AlignHCenter | Qt::AlignTop;
    default:
      return Qt::AlignLeft | Qt::AlignTop;
  }
}

// The cast is unchecked, so the event type must be tested before this is called, as
// TextBox::FilterEvent does.
bool IsLeftPress(QEvent* event) {
  return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

void DrawFrame(QPainter& p, QWidget* w) {
  p.setPen(QPen(QColor(64, 64, 64), 1));
  p.setBrush(Qt::NoBrush);
  // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so it
  // is shrunk by one. In a widget 20 pixels wide the frame then covers columns 0 to 19 and is not
  // clipped.
  p.drawRect(w->rect().adjusted(0, 0, -1, -1));
}

}  // namespace

// ---------------------------------------------------------------- Label

Label::Label(Form& form, ControlDef def, Control* container) : Control(form, std::move(def), container) {
  // The def parameter has been moved into the base by now, so the row is read from def_, here and
  // in the other constructors.
  caption_ = def_.caption;
  label_ = new QLabel(ParentWidget());
  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(def_.wordWrap);
  label_->setAlignment(ToQtAlign(def_.align));
  label_->setMargin(0);
  label_->setIndent(0);
  // With the default given as false, the same default Image uses, a frame is set only when
  // Bordered says so. It narrows contentsRect, the room ShowCaption measures, so it is set before
  // the caption is shown.
  if (Bordered(false)) label_->setFrameStyle(QFrame::Box | QFrame::Plain);
  Attach(label_);
  ShowCaption();
}

void Label::SetCaption(const std::string& caption) {
  caption_ = caption;
  ShowCaption();
}

namespace {

// Breaks a word wider than the label after its path separators, and a part still too wide
// anywhere, by zero-width spaces: places a line may break.
QString BreakLongWords(const QString& caption, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(caption) <= width) return caption;
  constexpr QChar kBreak(0x200B);
  const auto anywhere = [&](const QString& piece) {
    // A piece that fits stays whole. Otherwise every character may start a new line, except the
    // second half of a surrogate pair, which would be torn from its first half.
    if (metrics.horizontalAdvance(piece) <= width) return piece;
    QString out;
    for (qsizetype i = 0; i < piece.size(); ++i) {
      if (i > 0 && !piece[i].isLowSurrogate()) out += kBreak;
      out += piece[i];
    }
    return out;
  };
  QString shown, word, part;
  const auto endWord = [&] {
    if (metrics.horizontalAdvance(word) <= width) {
      shown += word;
    } else {
      // With room for about four characters, "ab/cdefgh" is cut after the slash: "ab/" fits and
      // stays whole, while "cdefgh" is still too wide and gets a break between all its letters.
      for (const QChar c : word) {
        part += c;
        if (c == u'/' || c == u'\\') {
          shown += anywhere(part) + kBreak;
          part.clear();
        }
      }
      shown += anywhere(part);
      part.clear();
    }
    word.clear();
  };
  for (const QChar c : caption) {
    if (c.isSpace()) {
      endWord();
      shown += c;
    } else {
      word += c;
    }
  }
  // The last word has no space after it to end it, so it is flushed here.
  endWord();
  return shown;
}

// The lines a text wraps into at the width, as the label lays them out.
QStringList WrappedLines(const QString& text, const QFont& font, int width) {
  QStringList lines;
  for (const QString& paragraph : text.split(u'\n')) {
    const qsizetype before = lines.size();
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      // The width must be set before the line is read: it decides how much text the line takes,
      // and the next createLine goes on from there.
      line.setLineWidth(width);
      lines << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    // A blank paragraph still takes up a line on the label, so it must count when the lines are
    // compared with the height.
    if (paragraph.isEmpty() && lines.size() == before) lines << QString();
  }
  return lines;
}

// This platform's faces are wider than the ones the layouts were drawn for, so a text a little
// too big for its control is drawn a little smaller rather than cut: the font itself when the text
// fits in it, else the largest of its sizes down to three quarters that fits, else the font itself.
QFont FittedFont(const QFont& font, const std::function<bool(const QFont&)>& fits) {
  const double size = font.pointSizeF();
  // A font sized in pixels reports a point size of -1 and cannot be scaled this way, so it is
  // returned as it is.
  if (size <= 0 || fits(font)) return font;
  for (int step = 1; step <= 5; ++step) {
    QFont smaller = font;
    // Steps of five percent of the original size: a 10 point font is tried at 9.5, 9, 8.5, 8 and
    // 7.5, and the first that fits is the largest.
    smaller.setPointSizeF(size * (1.0 - 0.05 * step));
    if (fits(smaller)) return smaller;
  }
  return font;
}

// A one-line text box draws a text a little too wide for it smaller (see FittedFont).
void FitLineText(QLineEdit& line, const QFont& font) {
  // In an echo mode other than Normal the real text is not what is drawn, so it is measured as
  // empty and the box keeps its own font size.
  const QString text = line.echoMode() == QLineEdit::Normal ? line.text() : QString();
  const int room = detail::LineTextRoom(line);
  // One pixel more for the cursor after the last character.
  line.setFont(FittedFont(font, [&](const QFont& f) {
    return text.isEmpty() || QFontMetrics(f).horizontalAdvance(text) + 1 <= room;
  }));
}

}  // namespace

// Gives the text to put on a label and whether it is whole there. Without word wrap the caption
// comes back unchanged and only the flag tells of a cut; with it, the text may gain break places
// or lose its middle. ShowCaption calls this both to try out font sizes and to get the final text,
// so it must not change any state.
ShownText ShownCaption(const QString& caption, const QFont& font, QSize room, bool wordWrap) {
  const QFontMetrics metrics(font);
  const int width = std::max(1, room.width());
  // A line counts as shown when no more than its last quarter (its descenders) is cut off.
  const int spacing = std::max(1, metrics.lineSpacing());
  // With a line spacing of 16, a room 28 pixels high gives (28 + 4) / 16 = 2 lines, while 27
  // pixels give only 1. At least one line counts as fitting, however low the label is.
  const int fit = std::max(1, (room.height() + spacing / 4) / spacing);
  if (!wordWrap) {
    const QStringList lines = caption.split(u'\n');
    bool whole = static_cast<int>(lines.size()) <= fit;
    for (const QString& line : lines) whole = whole && metrics.horizontalAdvance(line) <= width;
    return {caption, whole};
  }
  const QString broken = BreakLongWords(caption, metrics, width);
  const QStringList lines = WrappedLines(broken, font, width);
  if (static_cast<int>(lines.size()) <= fit) return {broken, true};
  // The lines that fit but the last, then the rest on the last line with its middle left out.
  QStringList shown;
  for (int k = 0; k < fit - 1; ++k) shown << lines[k].trimmed();
  QString rest;
  for (qsizetype k = fit - 1; k < lines.size(); ++k) rest += lines[k];
  // The break places were meant for wrapping. The rest now goes on a single line, where they would
  // let the label wrap it again and push text out of sight.
  rest.remove(QChar(0x200B));
  shown << metrics.elidedText(rest.simplified(), Qt::ElideMiddle, width);
  return {shown.join(u'\n'), false};
}

// Picks the font first and works out the text with it afterwards, since the break places and the
// line count depend on the font's metrics. Anything that changes the caption, the font or the size
// of the label has to come through here again, or text, fits_ and tooltip no longer match what is
// on screen.
void Label::ShowCaption() {
  const QString caption = ToQString(caption_);
  const QSize room = label_->contentsRect().size();
  const QFont own = ScaledFont();
  const auto whole = [&](const QFont& f) { return ShownCaption(caption, f, room, def_.wordWrap).whole; };
  // A smaller size is taken only where it keeps every word on one line: a figure broken in two
  // is no better than one cut.
  const auto unbroken = [&](const QFont& f) {
    const QFontMetrics metrics(f);
    QString word;
    // The added space ends the last word, so it is measured like the others.
    for (const QChar c : caption + u' ') {
      if (!c.isSpace()) {
        word += c;
      } else if (!word.isEmpty()) {
        if (metrics.horizontalAdvance(word) > room.width()) return false;
        word.clear();
      }
    }
    return true;
  };
  // The label's own size wins whenever the whole text shows, even if a long word is broken for it.
  // Only the smaller sizes must pass unbroken as well; without that test, a smaller font could
  // count as fitting just because BreakLongWords split a number.
  const QFont font = caption.isEmpty() || whole(own)
                         ? own
                         : FittedFont(own, [&](const QFont& f) { return unbroken(f) && whole(f); });
  label_->setFont(font);
  const ShownText shown = ShownCaption(caption, font, room, def_.wordWrap);
  label_->setText(shown.text);
  fits_ = shown.whole;
  // What the label cannot show whole can be read in its tooltip, unless it has one of its own.
  if (ToolTipText().empty()) label_->setToolTip(fits_ ? QString() : caption);
}

void Label::ApplyFont() {
  // The font goes on with the caption: a little smaller when that shows it whole.
  ShowCaption();
}

void Label::ApplyGeometry() {
  Control::ApplyGeometry();
  // A new size changes the room, so the font, the breaks and the shortened text are worked out
  // again.
  ShowCaption();
}

void Label::SetAlignment(Align a) {
  def_.align = a;
  label_->setAlignment(ToQtAlign(a));
}

void Label::SetOpaque(bool opaque) {
  def_.transparent = !opaque;
  ApplyColors();
  label_->update();
}

void Label::ApplyColors() {
  Control::ApplyColors();
  // Set after the base has applied the colours, so the label's own transparency decides whether
  // the background is painted.
  label_->setAutoFillBackground(!def_.transparent);
}

void Label::CopyStateFrom(const Control& other) {
  Control::CopyStateFrom(other);
  const auto& o = static_cast<const Label&>(other);
  def_.transparent = o.def_.transparent;
  SetAlignment(o.def_.align);
  SetCaption(o.caption_);
  // def_.transparent was copied without going through SetOpaque, so the background is brought in
  // line here.
  ApplyColors();
}

bool Label::FilterEvent(QObject* watched, QEvent* event) {
  return detail::ClickFilter(*this, pressed_, watched, event);
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Form& form, ControlDef def, Control* container)
    : Control(form, std::move(def), container) {
  caption_ = def_.caption;
  button_ = new QPushButton(ToQString(caption_), ParentWidget());
  // Qt can make an auto-default button the default one as the focus moves. With that off, only the
  // row decides which button answers Enter.
  button_->setAutoDefault(false);
  button_->setDefault(def_.isDefault);
  QObject::connect(button_, &QPushButton::clicked, [this] { Fire(kClick); });
  Attach(button_);
  if (!def_.picture.empty()) SetPicture(LoadPicture(ArtworkFolder(), def_.picture));
}

void CommandButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  button_->setText(ToQString(caption));
}

void CommandButton::SetPicture(const Picture& picture) {
  if (picture.Empty()) {
    button_->setIcon(QIcon());
    return;
  }
  button_->setIcon(QIcon(QPixmap::fromImage(picture.Image())));
  button_->setIconSize(picture.Image().size());
}

// Presses the button from code: the event fires directly, without the widget, and a disabled
// button ignores it just as it ignores the mouse.
void CommandButton::Press() {
  if (Enabled()) Fire(kClick);
}

void CommandButton::ApplyColors() {
  Control::ApplyColors();
  // Only a graphical button shows its own back colour, as on the system it comes from.
  if (!def_.graphical) {
    // The base has just set the palette from the control's colours, so this has to follow it to
    // win for the button role.
    QPalette pal = button_->palette();
    pal.setColor(QPalette::Button, ToQColor(kButtonFace));
    button_->setPalette(pal);
  }
}

void CommandButton::CopyStateFrom(const Control& other) {
  Control::CopyStateFrom(other);
  const auto& o = static_cast<const CommandButton&>(other);
  def_.graphical = o.def_.graphical;
  SetCaption(o.caption_);
  // The picture itself is not kept, only the icon made from it, so the icon and its size are taken
  // from the other widget.
  button_->setIcon(o.button_->icon());
  button_->setIconSize(o.button_->iconSize());
  ApplyColors();
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Form& form, ControlDef def, Control* container) : Control(form, std::move(def), container) {
  last_ = def_.caption;
  if (def_.multiLine) {
    area_ = new QPlainTextEdit(ParentWidget());
    // The text goes in before the signal is connected, so building the box does not fire Change.
    // The single-line branch keeps the same order.
    area_->setPlainText(ToQString(last_));
    area_->setReadOnly(def_.locked);
    if (!Bordered(true)) area_->setFrameStyle(QFrame::NoFrame);
    QObject::connect(area_, &QPlainTextEdit::textChanged, [this] { Edited(); });
    Attach(area_);
    // In a scrolling text area the mouse events arrive at the viewport, not at the widget itself,
    // so both are watched.
    Watch(area_->viewport());
  } else {
    line_ = new QLineEdit(ParentWidget());
    line_->setText(ToQString(last_));
    line_->setReadOnly(def_.locked);
    line_->setFrame(Bordered(true));
    line_->setAlignment(def_.align == Align::Right    ? Qt::AlignRight
                        : def_.align == Align::Center ? Qt::AlignHCenter
                                                      : Qt::AlignLeft);
    QObject::connect(line_, &QLineEdit::textChanged, [this] {
      // The font is refitted before Edited runs, so a Change handler already finds the box in its
      // final look.
      FitLineText(*line_, ScaledFont());
      Edited();
    });
    Attach(line_);
  }
}

std::string TextBox::Text() const {
  return last_;
}

// Leaves last_ alone on purpose: the widget signals the change, and Edited then stores the text
// and fires Change. Typed text and text set from code so share one path. Setting last_ here would
// make Edited see no difference and drop the event.
void TextBox::SetText(const std::string& text) {
  if (text == last_) return;
  // Code may set a text longer than the user may type, as the system allows.
  if (area_ != nullptr) {
    area_->setPlainText(ToQString(text));
  } else {
    line_->setText(ToQString(text));
  }
}

void TextBox::Edited() {
  std::string now = FromQString(area_ != nullptr ? area_->toPlainText() : line_->text());
  // The widget may signal without a new text, for instance when only formatting changes, and that
  // must not count as a change.
  if (now == last_) return;
  last_ = std::move(now);
  Fire(kChange);
}

void TextBox::SetMaxLength(int n) {
  // Zero means no limit, and a negative length is taken as zero.
  def_.maxLength = std::max(0, n);
}

void TextBox::SetLocked(bool locked) {
  def_.locked = locked;
  if (area_ != nullptr) area_->setReadOnly(locked);
  if (line_ != nullptr) line_->setReadOnly(locked);
}

int TextBox::SelStart() const {
  // Without a selection a line edit gives -1 as its start, so the cursor position is used instead.
  if (line_ != nullptr) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  return area_->textCursor().selectionStart();
}

int TextBox::SelLength() const {
  if (line_ != nullptr) return static_cast<int>(line_->selectedText().size());
  const QTextCursor c = area_->textCursor();
  return c.selectionEnd() - c.selectionStart();
}

void TextBox::SetSelection(int start, int length) {
  // Positions are counted in QString characters, as the widget counts them, not in bytes of the
  // std::string. In a text of 5 characters, start 3 and length 9 become start 3 and length 2.
  const int size = static_cast<int>(ToQString(last_).size());
  start = std::clamp(start, 0, size);
  length = std::clamp(length, 0, size - start);
  if (line_ != nullptr) {
    line_->setSelection(start, length);
    return;
  }
  QTextCursor c = area_->textCursor();
  c.setPosition(start);
  // The first setPosition drops the anchor at the start; keeping it while the cursor moves on is
  // what makes the selection.
  c.setPosition(start + length, QTextCursor::KeepAnchor);
  area_->setTextCursor(c);
}

std::string TextBox::SelText() const {
  if (line_ != nullptr) return FromQString(line_->selectedText());
  return FromQString(area_->textCursor().selectedText());
}

void TextBox::ApplyColors() {
  Control::ApplyColors();
  if (Widget() != nullptr) Widget()->setAutoFillBackground(true);
}

bool TextBox::FilterEvent(QObject* watched, QEvent* event) {
  if (line_ != nullptr && watched == line_ &&
      (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
    FitLineText(*line_, ScaledFont());
  if (event->type() == QEvent::MouseButtonRelease && IsLeftPress(event)) {
    // The base filter sees the release before Click fires, and its answer is kept so that a click
    // handler cannot alter whether the event is swallowed.
    const bool swallow = Control::FilterEvent(watched, event);
    Fire(kClick);
    return swallow;
  }
  if (event->type() == QEvent::MouseButtonDblClick) Fire(kDblClick);
  if (event->type() == QEvent::KeyPress) {
    if (Control::FilterEvent(watched, event)) return true;
    // The maximum length holds for typing only.
    const int key = KeyCode(event);
    if (def_.maxLength > 0 && key >= 32 && !def_.locked) {
      const int size = static_cast<int>(ToQString(last_).size());
      // A typed character replaces the selection, so selected characters do not count. With a
      // limit of 5 and a text of 5, typing is swallowed, but with 2 of them selected 3 remain and
      // the key goes through.
      if (size - SelLength() >= def_.maxLength) return true;
    }
    return false;
  }
  return Control::FilterEvent(watched, event);
}

void TextBox::CopyStateFrom(const Control& other) {
  Control::CopyStateFrom(other);
  const auto& o = static_cast<const TextBox&>(other);
  SetMaxLength(o.def_.maxLength);
  SetLocked(o.def_.locked);
  SetText(o.last_);
}

namespace detail {

int LineTextRoom(const QLineEdit& line) {
  // The frame and the two pixels a line edit keeps at each side.
  const int frame =
      line.hasFrame() ? line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &line) : 0;
  const QMargins margins = line.textMargins();
  // A box 100 pixels wide with a frame of 2 and no text margins leaves 100 - 4 - 4 = 92 pixels.
  // FitLineText keeps one of them for the cursor, so a text of up to 91 pixels keeps its full
  // size.
  return line.width() - 2 * frame - 4 - margins.left() - margins.right();
}

}  // namespace detail

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Form& form, ControlDef def, Control* container)
    : Control(form, std::move(def), container) {
  caption_ = def_.caption;
  auto* box = new QCheckBox(ToQString(caption_), ParentWidget());
  box_ = box;
  // A value out of range is pulled in when the box is built, so 3 becomes 2, whereas SetValue
  // ignores such a value.
  value_ = std::clamp(def_.value, 0, 2);
  box->setTristate(value_ == 2);
  box->setCheckState(value_ == 1 ? Qt::Checked : value_ == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  QObject::connect(box, &QCheckBox::clicked, [this, box] {
    // Qt steps a three-state box from partially checked to checked, so a click on value 2 gives 1.
    // Turning the third state off afterwards lets further clicks switch between 1 and 0 only;
    // value 2 can then be set from code alone.
    box->setTristate(false);
    const int now = box->checkState() == Qt::Checked ? 1 : 0;
    if (now == value_) return;
    value_ = now;
    Fire(kClick);
  });
  Attach(box_);
}

void CheckBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  box_->setText(ToQString(caption));
}

// Qt's clicked signal comes only from a click, so a change made by code fires Click here itself.
// value_ is stored before that, so the handler reads the new value.
void CheckBox::SetValue(int value) {
  if (value < 0 || value > 2 || value == value_) return;
  auto* box = static_cast<QCheckBox*>(box_);
  const QSignalBlocker quiet(box);
  box->setTristate(value == 2);
  box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  value_ = value;
  Fire(kClick);
}

void CheckBox::ApplyColors() {
  Control::ApplyColors();
  // Without a back colour of its own the box lets its container show through.
  if (Widget() != nullptr) Widget()->setAutoFillBackground(def_.backColor != kDefaultColor);
}

void CheckBox::CopyStateFrom(const Control& other) {
  Control::CopyStateFrom(other);
  const auto& o = static_cast<const CheckBox&>(other);
  SetCaption(o.caption_);
  // The state is put in place directly rather than by SetValue, which would fire Click for a mere
  // copy.
  const QSignalBlocker quiet(box_);
  value_ = o.value_;
  static_cast<QCheckBox*>(box_)->setTristate(value_ == 2);
  static_cast<QCheckBox*>(box_)->setCheckState(value_ == 1   ? Qt::Checked
                                               : value_ == 2 ? Qt::PartiallyChecked
                                                             : Qt::Unchecked);
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Form& form, ControlDef def, Control* container)
    : Control(form, std::move(def), container) {
  caption_ = def_.caption;
  auto* button = new detail::OptionWidget(ToQString(caption_), ParentWidget());
  // Qt would otherwise group the buttons by parent widget. SetValue does the grouping instead,
  // with the form's OptionGroup.
  button->setAutoExclusive(false);
  button_ = button;
  value_ = def_.value != 0;
  button->setChecked(value_);
  QObject::connect(button, &QAbstractButton::clicked, [this] { SetValue(true); });
  Attach(button_);
}

void OptionButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  button_->setText(ToQString(caption));
}

// Changes only the mark on screen: neither value_ nor an event follows from it, and the callers
// keep value_ in step themselves.
void OptionButton::Show(bool chosen) {
  const QSignalBlocker quiet(button_);
  button_->setChecked(chosen);
}

// Choosing a button clears the others of its group without an event, and only the newly chosen one
// fires Click. All values are settled before that, so the handler never sees two chosen at once.
// Clearing a button fires nothing and may leave the group without a choice.
void OptionButton::SetValue(bool chosen) {
  if (!chosen) {
    value_ = false;
    Show(false);
    return;
  }
  if (value_) {
    // A click on a button already chosen has just made Qt take its mark off, so the mark is put
    // back and no second Click fires.
    Show(true);
    return;
  }
  for (Control* other : ParentForm().OptionGroup(this)) {
    auto* option = static_cast<OptionButton*>(other);
    if (option != this && option->value_) {
      option->value_ = false;
      option->Show(false);
    }
  }
  value_ = true;
  Show(true);
  Fire(kClick);
}

void OptionButton::ApplyColors() {
  Control::ApplyColors();
  if (Widget() != nullptr) Widget()->setAutoFillBackground(def_.backColor != kDefaultColor);
}

void OptionButton::CopyStateFrom(const Control& other) {
  Control::CopyStateFrom(other);
  SetCaption(static_cast<const OptionButton&>(other).caption_);
}

// ---------------------------------------------------------------- Frame

Frame::Frame(Form& form, ControlDef def, Control* container) : Control(form, std::move(def), container) {
  caption_ = def_.caption;
  box_ = new QGroupBox(ToQString(caption_), ParentWidget());
  Attach(box_);
}

void Frame::SetCaption(const std::string& caption) {
  caption_ = caption;
  box_->setTitle(ToQString(caption));
}

// Controls inside the frame take the group box as their parent widget, so they move and hide with
// it.
QWidget* Frame::ChildHost() const {
  return box_;
}

void Frame::ApplyColors() {
  Control::ApplyColors();
  box_->setAutoFillBackground(true);
}

void Frame::CopyStateFrom(const Control& other) {
  Control::CopyStateFrom(other);
  SetCaption(static_cast<const Frame&>(other).caption_);
}

bool Frame::FilterEvent(QObject* watched, QEvent* event) {
  // Only events of the group box itself can make a click on the frame; other watched objects get
  // the general handling.
  if (watched != box_) return Control::FilterEvent(watched, event);
  return detail::ClickFilter(*this, pressed_, watched, event);
}

// ---------------------------------------------------------------- Image

Image::Image(Form& form, ControlDef def, Control* container) : Control(form, std::move(def), container) {
  if (!def_.picture.empty()) picture_ = LoadPicture(ArtworkFolder(), def_.picture);
  Attach(new detail::PaintWidget(ParentWidget(), [this](QWidget* w) { Paint(w); }));
}

void Image::SetPicture(const Picture& picture) {
  picture_ = picture;
  // Without stretching the control takes the picture's size.
  if (!def_.stretch && !picture_.Empty()) {
    Move(Left(), Top(), picture_.Width(), picture_.Height());
  }
  if (Widget() != nullptr) Widget()->update();
}

void Image::SetStretch(bool on) {
  def_.stretch = on;
  if (Widget() != nullptr) Widget()->update();
}

void Image::Paint(QWidget* w) {
  QPainter p(w);
  if (!picture_.Empty()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (def_.stretch) {
      p.drawImage(w->rect(), picture_.Image());
    } else {
      // The picture's size goes through the same scaling as the controls, so it grows and shrinks
      // with the form rather than being drawn pixel for pixel.
      const QRect natural = PixelRect({0, 0, picture_.Width(), picture_.Height()});
      p.drawImage(natural, picture_.Image());
    }
  }
  // Drawn last, so that the picture does not cover the frame.
  if (Bordered(false)) DrawFrame(p, w);
}

void Image::CopyStateFrom(const Control& other) {
  Control::CopyStateFrom(other);
  const auto& o = static_cast<const Image&>(other);
  def_.stretch = o.def_.stretch;
  // Assigned directly, because SetPicture would also resize an image that is not stretched.
  picture_ = o.picture_;
}

bool Image::FilterEvent(QObject* watched, QEvent* event) {
  return detail::ClickFilter(*this, pressed_, watched, event);
}

// ---------------------------------------------------------------- Line

Line::Line(Form& form, ControlDef def, Control* container) : Control(form, std::move(def), container) {
  // A border colour of 0 gives way to the row's fore colour when it has one.
  if (def_.borderColor == 0 && def_.foreColor != kDefaultColor) def_.borderColor = def_.foreColor;
  EndsToRect();
  auto* w = new detail::PaintWidget(ParentWidget(), [this](QWidget* widget) { Paint(widget); });
  // The widget covers the whole box around the line, so mouse events are let through to whatever
  // lies under it.
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  Attach(w);
}

// Keeps rect_ as the box around the two ends, whichever way the line runs: x1 = 300 and x2 = 100
// give left 100 and width 200. The slant is lost in rect_, so def_ remains the source for drawing,
// and this must run after each change of the ends.
void Line::EndsToRect() {
  rect_ = {std::min(def_.x1, def_.x2), std::min(def_.y1, def_.y2), std::abs(def_.x2 - def_.x1),
           std::abs(def_.y2 - def_.y1)};
}

void Line::SetEnds(int x1, int y1, int x2, int y2) {
  def_.x1 = x1;
  def_.y1 = y1;
  def_.x2 = x2;
  def_.y2 = y2;
  EndsToRect();
  ApplyGeometry();
  if (Widget() != nullptr) Widget()->update();
}

// Shifts both ends by the same distance and ignores the given size, so length and slant stay. A
// line from (100, 50) to (300, 150) moved to (0, 0) runs from (0, 0) to (200, 100).
void Line::Move(int left, int top, int, int) {
  const int dx = left - rect_.left;
  const int dy = top - rect_.top;
  SetEnds(def_.x1 + dx, def_.y1 + dy, def_.x2 + dx, def_.y2 + dy);
}

void Line::SetBorderColor(Long color) {
  def_.borderColor = color;
  if (Widget() != nullptr) Widget()->update();
}

void Line::SetBorderWidth(int pixels) {
  def_.borderWidth = std::max(1, pixels);
  // The margin around the line depends on its width, so the widget is resized and not just
  // redrawn.
  ApplyGeometry();
  if (Widget() != nullptr) Widget()->update();
}

void Line::ApplyGeometry() {
  if (Widget() == nullptr) return;
  // A level or upright line has a box without height or width, which would leave nothing to paint
  // on. The margin also gives a thick pen room at the ends: width 1 adds 2 pixels on each side.
  const int pad = def_.borderWidth + 1;
  Widget()->setGeometry(PixelRect(rect_).adjusted(-pad, -pad, pad, pad));
}

void Line::Paint(QWidget* w) {
  QPainter p(w);
  const double sx = ParentForm().PixelsPerTwipX();
  const double sy = ParentForm().PixelsPerTwipY();
  const QPointF origin = w->pos();
  // The ends are scaled and rounded in the container's pixels first and only then made relative to
  // the widget. The line thus stays on the same pixels whatever margin ApplyGeometry adds.
  const QPointF a(std::lround(def_.x1 * sx) - origin.x(), std::lround(def_.y1 * sy) - origin.y());
  const QPointF b(std::lround(def_.x2 * sx) - origin.x(), std::lround(def_.y2 * sy) - origin.y());
  p.setPen(QPen(ToQColor(def_.borderColor), def_.borderWidth));
  p.drawLine(a, b);
}

void Line::CopyStateFrom(const Control& other) {
  Control::CopyStateFrom(other);
  const auto& o = static_cast<const Line&>(other);
  def_.borderColor = o.def_.borderColor;
  def_.borderWidth = o.def_.borderWidth;
  SetEnds(o.def_.x1, o.def_.y1, o.def_.x2, o.def_.y2);
}

// ---------------------------------------------------------------- Shape

Shape::Shape(Form& form, ControlDef def, Control* container) : Control(form, std::move(def), container) {
  auto* w = new detail::PaintWidget(ParentWidget(), [this](QWidget* widget) { Paint(widget); });
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  // A shape shows its container through, unless its row asks for a back colour.
  if (def_.backColor == kDefaultColor) def_.transparent = true;
  Attach(w);
}

void Shape::SetKind(ShapeKind kind) {
  def_.shape = kind;
  if (Widget() != nullptr) Widget()->update();
}
void Shape::SetFillColor(Long color) {
  def_.fillColor = color;
  if (Widget() != nullptr) Widget()->update();
}
void Shape::SetFilled(bool filled) {
  def_.filled = filled;
  if (Widget() != nullptr) Widget()->update();
}
void Shape::SetBorderColor(Long color) {
  def_.borderColor = color;
  if (Widget() != nullptr) Widget()->update();
}
void Shape::SetBorderWidth(int pixels) {
  // Unlike a line, a shape may have width 0, and Paint then draws no outline.
  def_.borderWidth = std::max(0, pixels);
  if (Widget() != nullptr) Widget()->update();
}

void Shape::Paint(QWidget* w) {
  QPainter p(w);
  // Straight edges stay sharp without smoothing; only curved outlines need it.
  p.setRenderHint(QPainter::Antialiasing,
                  def_.shape != ShapeKind::Rectangle && def_.shape != ShapeKind::Square);
  const int bw = def_.borderWidth;
  // The pen is centred on the path, so half its width is taken off at each side, and half a pixel
  // more at the right and bottom. With width 1 a widget of 20 by 10 gives a path from (0.5, 0.5)
  // to (19, 9). Without an outline the path fills the whole widget.
  QRectF r = QRectF(w->rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0 - (bw > 0 ? 0.5 : 0),
                                        -bw / 2.0 - (bw > 0 ? 0.5 : 0));
  if (def_.shape == ShapeKind::Square || def_.shape == ShapeKind::Circle ||
      def_.shape == ShapeKind::RoundedSquare) {
    // Kinds with equal sides use the shorter one and sit in the middle: an area of 40 by 20 gives
    // a square of 20 with 10 free at the left and right.
    const double side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  QPainterPath path;
  switch (def_.shape) {
    case ShapeKind::Oval:
    case ShapeKind::Circle:
      path.addEllipse(r);
      break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare: {
      const double radius = std::min(r.width(), r.height()) / 8.0;
      path.addRoundedRect(r, radius, radius);
      break;
    }
    default:
      path.addRect(r);
      break;
  }
  // The order matters: the back colour lies lowest, the fill covers it, and the outline comes last
  // so that neither hides its inner half.
  if (!def_.transparent) p.fillPath(path, ToQColor(BackColor()));
  if (def_.filled) p.fillPath(path, ToQColor(def_.fillColor));
  if (bw > 0) {
    p.setPen(QPen(ToQColor(def_.borderColor), bw));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
}

void Shape::CopyStateFrom(const Control& other) {
  Control::CopyStateFrom(other);
  const auto& o = static_cast<const Shape&>(other);
  def_.shape = o.def_.shape;
  def_.fillColor = o.def_.fillColor;
  def_.filled = o.def_.filled;
  def_.borderColor = o.def_.borderColor;
  def_.borderWidth = o.def_.borderWidth;
  def_.transparent = o.def_.transparent;
}

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(Form& form, ControlDef def, Control* container)
    : Control(form, std::move(def), container) {
  bar_ = new QScrollBar(def_.kind == Kind::HScrollBar ? Qt::Horizontal : Qt::Vertical, ParentWidget());
  // A row may have min above max, but Qt needs them in order, so the range takes the smaller one
  // first. def_ keeps them as given.
  bar_->setRange(std::min(def_.min, def_.max), std::max(def_.min, def_.max));
  bar_->setSingleStep(def_.smallChange);
  bar_->setPageStep(def_.largeChange);
  value_ = std::clamp(def_.value, bar_->minimum(), bar_->maximum());
  bar_->setValue(value_);
  QObject::connect(bar_, &QScrollBar::valueChanged, [this](int v) { Moved(v); });
  // Ends a drag: Moved fires Scroll for each new value while the slider is held, and the release
  // then adds one Change.
  QObject::connect(bar_, &QScrollBar::sliderReleased, [this] { Fire(kChange); });
  Attach(bar_);
}

void ScrollBar::Moved(int value) {
  // Setters may have stored the value already, so a repeated one fires nothing.
  if (value == value_) return;
  value_ = value;
  Fire(bar_->isSliderDown() ? kScroll : kChange);
}

void ScrollBar::SetValue(int value) {
  // A value outside the range is ignored, not pulled to the nearest end as in the constructor.
  if (value < bar_->minimum() || value > bar_->maximum()) return;
  bar_->setValue(value);  // runs Change through valueChanged when it differs
}

void ScrollBar::SetMin(int v) {
  def_.min = v;
  const QSignalBlocker quiet(bar_);
  // A narrower range can pull the value in. The bar's signals are blocked meanwhile, and Moved
  // then takes over the outcome by hand. In SetMax, which works the same way, a value of 80
  // becomes 50 when the maximum drops from 100 to 50, and Change fires once.
  bar_->setRange(std::min(def_.min, def_.max), std::max(def_.min, def_.max));
  if (bar_->value() != value_) Moved(bar_->value());
}

void ScrollBar::SetMax(int v) {
  def_.max = v;
  const QSignalBlocker quiet(bar_);
  bar_->setRange(std::min(def_.min, def_.max), std::max(def_.min, def_.max));
  if (bar_->value() != value_) Moved(bar_->value());
}

void ScrollBar::SetSmallChange(int v) {
  def_.smallChange = v;
  bar_->setSingleStep(v);
}

void ScrollBar::SetLargeChange(int v) {
  def_.largeChange = v;
  bar_->setPageStep(v);
}

void ScrollBar::CopyStateFrom(const Control& other) {
  Control::CopyStateFrom(other);
  const auto& o = static_cast<const ScrollBar&>(other);
  SetMin(o.def_.min);
  SetMax(o.def_.max);
  SetSmallChange(o.def_.smallChange);
  SetLargeChange(o.def_.largeChange);
  const QSignalBlocker quiet(bar_);
  // The range must be in place first, or the bar would cut the value to the old one. value_ is
  // read back from the bar, so the two agree in any case.
  bar_->setValue(o.value_);
  value_ = bar_->value();
}

// ---------------------------------------------------------------- Timer

Timer::Timer(Form& form, ControlDef def, Control* container)
    : Control(form, std::move(def), container), timer_(new QTimer()), alive_(std::make_shared<bool>(true)) {
  QObject::connect(timer_, &QTimer::timeout, [this] { Tick(); });
  Restart();
}

// A tick held by a pause may still be waiting in AfterPause with a pointer to this timer. It
// carries its own share of alive_, finds it false and leaves the timer alone.
Timer::~Timer() {
  *alive_ = false;
  delete timer_;
}

void Timer::SetInterval(int ms) {
  def_.interval = std::max(0, ms);
  Restart();
}

void Timer::ApplyEnabled() {
  Restart();
}

bool Timer::Running() const {
  return timer_->isActive();
}

// Starts the period afresh, so each change of the interval or the enabled state begins a full new
// wait. For a form not yet loaded it only stops the timer, and another call is needed after
// loading.
void Timer::Restart() {
  timer_->stop();
  // A timer runs once its form is loaded, and never by itself in tests.
  if (detail::TestMode() || Detached() || !ParentForm().Loaded()) return;
  if (Enabled() && def_.interval > 0) timer_->start(def_.interval);
}

void Timer::Tick() {
  // Checked again because a held tick can arrive after the timer was disabled or its interval set
  // to 0.
  if (!Enabled() || def_.interval <= 0) return;
  if (InPause()) {
    // Ticks that fall in a pause come as one tick after it.
    if (!held_) {
      // With an interval of 100 ms, a pause of one second sees about ten timeouts. The first sets
      // held_ and queues a tick, and the others find held_ set and are dropped.
      held_ = true;
      detail::AfterPause([this, alive = alive_] {
        if (!*alive) return;
        // Cleared before Tick, so that if another pause is already running the tick can be queued
        // again.
        held_ = false;
        Tick();
      });
    }
    return;
  }
  Fire(kTimer);
}

// ---------------------------------------------------------------- MenuItem

MenuItem::MenuItem(Form& form, ControlDef def, Control* container)
    : Control(form, std::move(def), container), action_(new QAction()) {
  caption_ = def_.caption;
  if (caption_ == "-") action_->setSeparator(true);
  if (!def_.shortcut.empty()) action_->setShortcut(QKeySequence(QString::fromStdString(def_.shortcut)));
  QObject::connect(action_, &QAction::triggered, [this] {
    // Qt has already flipped a checkable action when this signal comes, so the mark is put back
    // from def_.checked before the handler runs.
    Sync();  // choosing never flips the check mark by itself
    Fire(kClick);
  });
  // A title gets its drop-down with its first item; a title without items is chosen itself.
  if (auto* parentItem = dynamic_cast<MenuItem*>(container)) parentItem->MakeSubMenu()->addAction(action_);
  Sync();
}

MenuItem::~MenuItem() {
  // Neither the menu nor the action has a Qt parent, so both are deleted here; the menu is null
  // for an item that never got items of its own.
  delete menu_;
  delete action_;
}

// Called by each child item as it is built, so the parent must exist before its children. The
// first call creates the menu, later ones return the same.
QMenu* MenuItem::MakeSubMenu() {
  if (menu_ == nullptr) {
    menu_ = new QMenu();
    menu_->setTitle(ToQString(caption_));
    action_->setMenu(menu_);
  }
  return menu_;
}

void MenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  Sync();
}

void MenuItem::SetChecked(bool checked) {
  def_.checked = checked;
  Sync();
}

void MenuItem::Choose() {
  if (Enabled()) Fire(kClick);
}

void MenuItem::ApplyVisible() {
  action_->setVisible(Visible());
}
void MenuItem::ApplyEnabled() {
  action_->setEnabled(Enabled());
}

void MenuItem::Sync() {
  action_->setText(ToQString(caption_));
  if (menu_ != nullptr) menu_->setTitle(ToQString(caption_));
  // Only a checked item is checkable, so Qt has nothing to flip on an unchecked one.
  action_->setCheckable(def_.checked);
  action_->setChecked(def_.checked);
  action_->setVisible(Visible());
  action_->setEnabled(Enabled());
}

// ---------------------------------------------------------------- CommonDialog

CommonDialog::CommonDialog(Form& form, ControlDef def, Control* container)
    : Control(form, std::move(def), container) {}

bool CommonDialog::ShowColor() {
  const std::optional<Long> chosen = ChooseColor(color_);
  // A cancelled dialog leaves the colour from the last choice in place, and that colour is offered
  // again next time. ShowSave likewise keeps the earlier file name.
  if (!chosen) return false;
  color_ = *chosen;
  return true;
}

bool CommonDialog::ShowSave() {
  const std::string chosen = ChooseSaveFile(initDir_, defaultExt_, title_);
  if (chosen.empty()) return false;
  fileName_ = chosen;
  return true;
}

}  // namespace zentor::platform

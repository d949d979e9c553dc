// What all views share, and the simple ones: buttons, ticks, labels and pictures.
#include "platform/forms/view.h"

#include "platform/forms/form_window.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace qv::ui {
namespace {

constexpr Rgb houseBlue{0x1d, 0x47, 0x8c};
constexpr Rgb displayGrey{0xe9, 0xeb, 0xee};

class ButtonView : public View {
public:
    ButtonView(FormWindow& form, Control& control) : View(form, control, new QPushButton)
    {
        QObject::connect(&button(), &QPushButton::clicked, [this] { this->form.press(*this); });
        button().setMinimumHeight(traits.lines ? 10 + 17 * traits.lines : 26);
        if (traits.width)
            button().setMinimumWidth(roomFor(button(), traits.width) + 8);
        if (traits.compact)
            button().setFixedSize(42, 30);
        if (traits.icon.isEmpty())
            return;
        button().setIcon(iconNamed(traits.icon));
        button().setIconSize(traits.lines > 1 ? QSize(24, 24) : QSize(18, 18));
        if (traits.caption().isEmpty() && !traits.width)
            button().setFixedWidth(traits.quits ? 52 : 34);
    }

    bool holdsCaption() const override { return true; }
    bool takes(QKeyEvent& key) override
    {
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            return false;
        button().click();
        return true;
    }

private:
    QPushButton& button() const { return *static_cast<QPushButton*>(widget); }
    void showCaption(const QString& caption) override
    {
        button().setText((traits.icon.isEmpty() || caption.isEmpty() ? "" : " ") + withAccessKey(caption));
    }
};

class TickView : public View {
public:
    TickView(FormWindow& form, Control& control) : View(form, control, new QCheckBox)
    {
        box().setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        QObject::connect(&box(), &QCheckBox::clicked, [this](bool ticked) { edited(ticked); });
    }

    bool holdsCaption() const override { return true; }

private:
    QCheckBox& box() const { return *static_cast<QCheckBox*>(widget); }
    void showValue(const Value& value) override { box().setChecked(value.logical()); }
    void showCaption(const QString& caption) override { box().setText(withAccessKey(caption)); }
};

class LabelView : public View {
public:
    LabelView(FormWindow& form, Control& control) : View(form, control, new QLabel)
    {
        text().setTextFormat(Qt::PlainText);
        if (traits.centred)
            text().setAlignment(Qt::AlignCenter);
        if (traits.heading) {
            QFont font = text().font();
            font.setPixelSize(15);
            text().setFont(font);
        }
    }

    bool holdsCaption() const override { return true; }

private:
    QLabel& text() const { return *static_cast<QLabel*>(widget); }
    void showCaption(const QString& caption) override
    {
        constexpr int longestLine = 100;
        text().setText(withCrLf(caption).remove('\r'));
        const int room = roomFor(text(), traits.width ? traits.width : longestLine);
        const bool wraps = text().fontMetrics().size(0, text().text()).width() > room;
        text().setWordWrap(wraps);
        text().setMinimumWidth(wraps || traits.width ? room : 0);
    }
};

class PictureView : public View {
public:
    PictureView(FormWindow& form, Control& control) : View(form, control, new QLabel)
    {
        frame().setAlignment(Qt::AlignCenter);
        frame().setFixedSize(roomFor(frame(), traits.width ? traits.width : 30),
                             18 * (traits.lines ? traits.lines : 5));
    }

private:
    QLabel& frame() const { return *static_cast<QLabel*>(widget); }
    void showValue(const Value& value) override
    {
        QPixmap picture;
        if (value.kind() == Kind::Picture)
            picture.loadFromData(value.picture());
        else if (!value.isBlank())
            picture = iconNamed(value.text()).pixmap(96);
        frame().setPixmap(
            picture.isNull() ? picture : picture.scaled(frame().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
};

bool isEntered(const Traits& traits)
{
    return traits.set && traits.type != Traits::Options;
}

} // namespace

QString withAccessKey(QString caption)
{
    static const QRegularExpression lone(R"((?<!&)&(?=\s))");
    return caption.replace(lone, "&&");
}

QString plainCaption(QString caption)
{
    static const QRegularExpression marked("&(.)");
    return withAccessKey(std::move(caption)).replace(marked, "\\1").simplified();
}

int roomFor(const QWidget& widget, int letters)
{
    return widget.fontMetrics().horizontalAdvance('0') * letters;
}

View::View(FormWindow& form, Control& control, QWidget* widget)
    : form(form), control(control), traits(control.traits), widget(widget)
{
    widget->setParent(&form);
    // Clicks move the cursor through the form, which first lets the field that has it be left.
    if (widget->focusPolicy() != Qt::NoFocus)
        widget->setFocusPolicy(Qt::TabFocus);
    widget->setToolTip(traits.tip);
    if (traits.monospaced) {
        QFont font("Liberation Mono");
        font.setPixelSize(12);
        widget->setFont(font);
    }
}

bool View::isActive() const
{
    return form.active() == this;
}

bool View::isTabStop() const
{
    const bool onlyShows = traits.get && (!traits.set || (isReadOnly() && traits.type != Traits::Memo));
    return !onlyShows && focusTarget()->focusPolicy() != Qt::NoFocus && widget->isVisibleTo(&form) &&
           widget->isEnabled();
}

void View::refresh()
{
    const bool shown = !traits.shown || traits.shown();
    const bool textual = traits.type == Traits::Box || traits.type == Traits::Memo;
    const bool enabled = (!traits.enabled || traits.enabled()) && (traits.type != Traits::Button || traits.action) &&
                         (textual || !isReadOnly());
    for (QWidget* part : {widget, static_cast<QWidget*>(label)}) {
        if (part && part->isHidden() == shown)
            part->setVisible(shown);
        if (part)
            part->setEnabled(enabled);
    }
    if (const QString caption = traits.caption ? traits.caption() : QString(); caption != caption_) {
        caption_ = caption;
        widget->setAccessibleName(traits.name.isEmpty() ? plainCaption(caption) : traits.name);
        showCaption(caption);
        if (label)
            label->setText(withAccessKey(caption));
    }
    update();
    if (traits.get) {
        if (const Value value = traits.get(); value != value_) {
            value_ = value;
            showValue(value);
        }
    }

    Look look = traits.look ? traits.look() : Look();
    if (traits.primary || traits.heading)
        look = {look.back, look.ink.value_or(houseBlue), true, look.italic};
    if (isReadOnly() && textual && !look.back)
        look.back = displayGrey;
    else if (isActive() && isEntered(traits) && !isReadOnly())
        look.back = focusYellow;
    if (look != look_) {
        look_ = look;
        showLook(look);
    }
}

void View::showLook(const Look& look)
{
    const bool flat = traits.type == Traits::Label || traits.type == Traits::Tick;
    const bool raised = traits.type == Traits::Button || (traits.type == Traits::DropDown && !traits.typable);
    QPalette palette = form.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        if (look.back)
            palette.setColor(group,
                             raised                         ? QPalette::Button
                             : traits.type == Traits::Label ? QPalette::Window
                                                            : QPalette::Base,
                             toQColor(*look.back));
        if (look.ink)
            palette.setColor(group,
                             flat     ? QPalette::WindowText
                             : raised ? QPalette::ButtonText
                                      : QPalette::Text,
                             toQColor(*look.ink));
    }
    widget->setPalette(palette);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        area->viewport()->setPalette(palette);
    if (traits.type == Traits::Label)
        widget->setAutoFillBackground(look.back.has_value());
    QFont font = widget->font();
    font.setBold(look.bold);
    font.setItalic(look.italic);
    widget->setFont(font);
}

void View::edited(const Value& value)
{
    if (form.isRefreshing())
        return;
    if (!form.moveTo(*this)) {
        forgetShown();
        return form.refresh(false);
    }
    traits.set(value);
    value_ = traits.get();
    form.handle(traits.onChange);
}

std::unique_ptr<View> makeView(FormWindow& form, Control& control)
{
    switch (control.traits.type) {
    case Traits::Box:
    case Traits::Memo:
    case Traits::Spinner:
        return makeTextView(form, control);
    case Traits::DropDown:
    case Traits::List:
    case Traits::Options:
        return makeChoiceView(form, control);
    case Traits::Grid:
        return makeGridView(form, control);
    case Traits::Tick:
        return std::make_unique<TickView>(form, control);
    case Traits::Button:
        return std::make_unique<ButtonView>(form, control);
    case Traits::Label:
        return std::make_unique<LabelView>(form, control);
    case Traits::Picture:
        return std::make_unique<PictureView>(form, control);
    case Traits::Custom:
        break;
    }
    return std::make_unique<View>(form, control, control.traits.widget);
}

} // namespace qv::ui

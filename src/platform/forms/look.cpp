// The palette, type and icons that every window shares.
#include "platform/forms/program.h"
#include "platform/forms/screen.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace qv {
namespace {

// Fusion with a few answers changed; whatever is not handled here goes on to QProxyStyle.
class HouseStyle : public QProxyStyle {
public:
    HouseStyle() : QProxyStyle("Fusion") {}

    // Besides the drop-down list, this turns off the etched shadow of disabled text and stops the
    // wheel from changing a closed combo box.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        // A list that drops down and scrolls, not a menu as tall as the screen.
        if (hint == SH_ComboBox_Popup || hint == SH_EtchDisabledText || hint == SH_ComboBox_AllowWheelScrolling)
            return false;
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, result);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // The button is painted first so that the focus frame lies on top of it.
        QProxyStyle::drawControl(element, option, painter, widget);
        // Fusion does not always show which button Enter would press.
        if (element == CE_PushButton && option->state & State_HasFocus) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(option->palette.highlight(), 2));
            // A pen 2 wide reaches 1 pixel to each side of its path, so the frame is drawn 1 pixel
            // in to stay within the button.
            painter->drawRoundedRect(option->rect.adjusted(1, 1, -1, -1), 2, 2);
            painter->restore();
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        constexpr int inLineWithCells = 5;
        return metric == PM_HeaderMargin ? inLineWithCells : QProxyStyle::pixelMetric(metric, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        // Push buttons become 8 pixels wider in all; other contents keep their size.
        const QSize roomBesideCaption(type == CT_PushButton ? 8 : 0, 0);
        return QProxyStyle::sizeFromContents(type, option, contents + roomBesideCaption, widget);
    }
};

} // namespace

void applyLook()
{
    QApplication::setStyle(new HouseStyle);
    // Qt derives a full palette from these button and window colours, and the lines below replace
    // single roles.
    QPalette palette(QColor(0xf0, 0xf2, 0xf5), QColor(0xf3, 0xf4, 0xf6));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // This sets the role for every state, so the disabled colour has to come after it or be
        // overwritten.
        palette.setColor(role, QColor(0x1c, 0x24, 0x30));
        palette.setColor(QPalette::Disabled, role, QColor(0x8a, 0x8f, 0x98));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xe9, 0xeb, 0xee));
    palette.setColor(QPalette::Highlight, QColor(0x2b, 0x5c, 0xa8));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);

    QFont font("Liberation Sans");
    // A size in pixels does not change with the screen's font resolution, as one in points would.
    font.setPixelSize(13);
    QApplication::setFont(font);
    // Closing the last window does not end the program, so it has to be told to quit.
    QApplication::setQuitOnLastWindowClosed(false);
}

QIcon ui::iconNamed(const QString& name)
{
    static QHash<QString, QImage> drawn;
    QImage& image = drawn[name];
    // A new entry starts as a null image and is drawn once. If the drawing fails, the entry stays
    // null and the next call tries again.
    if (image.isNull()) {
        QSvgRenderer drawing(":/icons/" + name + ".svg");
        if (!drawing.isValid())
            throw std::logic_error("No icon named " + name.toStdString());
        image = QImage(96, 96, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it must be cleared before the drawing goes on
        // top.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing.render(&painter);
    }
    return QPixmap::fromImage(image);
}

QColor ui::toQColor(Rgb colour)
{
    // The alpha is left at QColor's default, fully opaque.
    return {colour.red, colour.green, colour.blue};
}

} // namespace qv

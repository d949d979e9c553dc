// Aligning and filling the numbers inside keys.
#include "database/keys.h"

#include "platform/values/refusal.h"

namespace qv {
namespace {

QString filled(qint64 number, int width, QChar fill)
{
    // Refuses instead of cutting off digits: 1000 does not fit a width of 3. A minus sign takes up
    // a place too.
    const QString digits = QString::number(number);
    if (digits.size() > width)
        throw Refusal("Sorry - numbers cannot go beyond " + QString(width, '9'));
    return padLeft(digits, width, fill);
}

} // namespace

DocumentNo DocumentNo::of(qint64 number)
{
    return filled(number, width, ' ');
}

DocumentNo DocumentNo::typed(const QString& text)
{
    // Typed "12" gets six leading spaces, matching what of(12) stores.
    return padLeft(text.trimmed(), width);
}

qint64 DocumentNo::number() const
{
    return Decimal::leading(str()).whole();
}

ItemNo ItemNo::of(qint64 number)
{
    return filled(number, width, '0');
}

ItemNo ItemNo::typed(const QString& text)
{
    // A blank stays blank and does not become "000".
    return qv::isBlank(text) ? QString() : padLeft(text.trimmed(), width, '0');
}

int ItemNo::number() const
{
    return int(Decimal::leading(str()).whole());
}

Text<3> runningNo(int number)
{
    return filled(number, 3, ' ');
}

Text<3> lineSerialNo(int number)
{
    // The space and two digits keep the width at three: 9 gives " 09", 10 gives "010".
    return number < 10 ? ' ' + filled(number, 2, '0') : filled(number, 3, '0');
}

} // namespace qv

// An ordinary failure: the action is not done, the user is told why, and the work goes on.
#pragma once

#include <QString>
#include <stdexcept>

namespace qv {

class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& message, QString title = "Problem")
        : std::runtime_error(message.toStdString()), title_(std::move(title))
    {
    }

    QString message() const { return QString::fromUtf8(what()); }
    const QString& title() const { return title_; }

private:
    QString title_;
};

} // namespace qv

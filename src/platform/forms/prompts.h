// Everything that speaks to the user from outside a form: messages, questions, notices, progress and pickers.
#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace qv {

enum class Sign { Warning, Information, Question, Stop };

/// The one gateway: shows the text and says which of the buttons was pressed. Esc presses the last.
int prompt(Sign sign, const QString& text, const QString& title, const QStringList& buttons, int preferred = 0);

void warn(const QString& text, const QString& title = "Problem");
void inform(const QString& text, const QString& title);

enum Answer { Yes, No };
bool confirm(const QString& question, const QString& title = "Are You Sure", Answer preferred = Yes);

/// A passing notice that holds nothing up. The next one replaces it.
void notice(const QString& text, int seconds = 2);

/// While it lives, a small window shows that work is going on. It can be used inside a transaction.
class Progress {
public:
    /// With no total the bar only shows movement.
    explicit Progress(const QString& text, qint64 total = 0);
    ~Progress();

    /// Cheap enough for every row: the window is repainted at a steady rate.
    void step(qint64 count = 1);
    void say(const QString& text);
    /// For Store::each, between its batches.
    std::function<bool()> stepper();

private:
    class Window;
    std::unique_ptr<Window> window_;
};

/// Each gives nothing when the user cancels. A filter reads "Pictures (*.bmp *.png)"; a folder ends in "/".
std::optional<QString> pickFile(const QString& title, const QString& start, const QString& filter = {});
std::optional<QString> pickFileToSave(const QString& title, const QString& start, const QString& filter = {});
std::optional<QString> pickFolder(const QString& title, const QString& start);

/// Closes every form, however deeply nested, and comes out at runProgram.
[[noreturn]] void endProgram();

} // namespace qv

// The finders: criteria above, the rows found below, and a search in either direction that can be stopped.
//
// A finder binds its boxes to app.findCriteria, gives `results` its columns, calls layOutFinder() and says in
// search() what to walk and what passes. jobs/forms/find_job.cpp is one.
#pragma once

#include "library/search.h"
#include "library/selection.h"

#include <QScopedValueRollback>

namespace qv {

/// The box, in capitals unless told otherwise, and beside it "Starts", "Ends" and "Contains", named "Match <caption>".
Form::Item criterionBox(Form& form, const QString& caption, TextCriterion& criterion, int letters, bool upper = true);

/// The customer of app.findCriteria. Leaving the box takes the prefix of the first company that begins with the entry.
Control& soughtCustomerBox(AppForm& form, const QString& caption);

struct FinderNames {
    QString form;
    QString title;
    /// "Job" gives "Search From Last Job Backwards" and "Select Job".
    QString noun;
    /// Follows "Enter Details to search for ".
    QString subject = noun;
};

/// Its result is the chosen row as it is stored now.
template <class R> class Finder : public Dialog<R> {
public:
    /// The register keeps `found`, so that the last results are there when the finder is opened again.
    Finder(App& running, const FinderNames& names, std::vector<R>& found)
        : Dialog<R>(running, names.form, names.title), found_(found), noun_(names.noun),
          message_("Enter Details to search for " + names.subject)
    {
        results.over(found_);
        results.lines(7).whileWorking();
        results.goToLast();
    }

protected:
    virtual Search<R> search(bool backwards) = 0;

    /// Without this the results stay in the order found.
    void sortBy(auto key)
    {
        sort_ = [key](std::vector<R>& rows) { std::ranges::stable_sort(rows, std::less(), key); };
    }

    void layOutFinder(auto&&... criteria)
    {
        const auto idle = [this] { return !searching_; };
        const Action choose = results.forCurrent([this](const R& row) { select(row); });
        results.onChoose(choose);
        this->layOut(
            messageLine(*this, message_), criteria..., results,
            Form::Buttons{
                this->button("Search From &Last " + noun_ + " Backwards", [this] { find(true); }).enabledWhen(idle),
                this->button("Search From &First " + noun_ + " Forwards", [this] { find(false); }).enabledWhen(idle),
                this->button("Stop Searching", [this] { searching_ = false; })
                    .shownWhen(std::not_fn(idle))
                    .whileWorking(),
                Form::Stretch(),
                this->primary("Select " + noun_, choose).enabledWhen([this] { return !searching_ && !found_.empty(); }),
                this->quit()});
    }

    Grid<R> results{*this, "Results"};

private:
    void find(bool backwards)
    {
        const QScopedValueRollback searching(searching_, true);
        message_.clear();
        const QScopedValueRollback message(message_, QString("Searching..."));
        found_.clear();
        this->repaint();
        runSearch(this->store(), search(backwards), found_, [this](qint64 examined) {
            if (examined > 0)
                message_ = QString("Searching... Found %1/%2").arg(found_.size()).arg(examined);
            return this->carryOn() && searching_;
        });
        // Only now, so that no row moves away from under a double-click.
        if (sort_)
            sort_(found_);
        results.goToLast();
        this->focus(results);
    }

    void select(const R& row)
    {
        auto stored = this->store().reread(row);
        if (!stored)
            throw Vanished();
        this->finish(std::move(*stored));
    }

    std::vector<R>& found_;
    QString noun_;
    QString message_;
    std::function<void(std::vector<R>&)> sort_;
    bool searching_ = false;
};

} // namespace qv

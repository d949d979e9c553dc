// A register of documents, and its twin that lists only those of one job or order.
//
// One class says how its documents are added, edited, reviewed and deleted. The register and its twin derive from
// that, give `documents` its columns and call layOutRegister() or layOutList(). purchasing/forms/receipt_lists.cpp
// has such a pair.
#pragma once

#include "library/dialogs.h"
#include "library/forms/stepping_back.h"
#include "library/output_buttons.h"

namespace qv {

struct RegisterWords {
    QString form;
    QString title;
    QString heading = title;
    /// The captions of the four buttons.
    QString add;
    QString edit;
    QString remove;
    QString review = "&Review Details";
    QString deleteQuestion;
    QString notes = "Notes / Comments / Description";
};

template <class R> class DocumentRegister : public AppForm {
public:
    /// The job of the document whose details were last opened; blank when there was none.
    JobKey lastJob;

protected:
    DocumentRegister(App& running, RegisterWords words)
        : AppForm(running, words.form, words.title), addButton(primary(words.add, [this] { addAndReview(); })),
          editButton(button(words.edit, forDocument([this](const R& row) { edit(row); }))),
          deleteButton(button(words.remove, forDocument([this](const R& row) { remove(row); }))),
          reviewButton(button(words.review, forDocument([this](const R& row) { openDetails(row); }))),
          words_(std::move(words))
    {
        keepCursorIn(documents);
    }

    /// The details of a new document open at once.
    virtual std::optional<R> add() = 0;
    virtual void edit(const R& document) = 0;
    virtual void review(const R& document) = 0;
    /// Refuses. It runs before the question, and again in the transaction that calls erase().
    virtual void checkCanBeDeleted(const R& document) = 0;
    virtual void erase(const R& document) { store().erase(document); }
    virtual QString deleteQuestion(const R&) { return words_.deleteQuestion; }

    /// The whole table in number order. `more` goes under the four buttons, and `beneath` between Last and Quit.
    void layOutRegister(Item::List more = {}, const Item& beneath = Stretch())
    {
        constexpr int buttonLetters = 18;
        documents.over(store(), R::byKey());
        more.insert(more.begin(), {addButton.width(buttonLetters), editButton, deleteButton, reviewButton});
        more.push_back(Stretch());
        fillScreen();
        layOut(heading(words_.heading), Row{documents, Column(std::move(more))},
               Buttons{ends = endButtons(*this, documents), beneath, quit()});
    }

    /// Only these documents and those added here, by number, with the current one's notes. `more` comes before Quit.
    void layOutList(std::vector<R> listed, DocumentNo R::*number, const Item& more = {})
    {
        number_ = number;
        listed_ = std::move(listed);
        std::ranges::stable_sort(listed_, std::less(), number_);
        documents.over(listed_);
        layOut(heading(words_.heading), documents.lines(9),
               Column{display(words_.notes, documents.shows(&R::notes)).lines(4)},
               Buttons{addButton, editButton, deleteButton, reviewButton, Stretch(), more, quit()});
    }

    /// For a button that acts on the current document as it is stored now.
    Action forDocument(auto act)
    {
        return documents.forCurrent([this, act](const R& shown) {
            const auto stored = store().reread(shown);
            if (stored)
                act(*stored);
            rereadList();
            if (!stored)
                throw Vanished();
        });
    }

    /// Shows it at once, behind any dialog that is about to open on it.
    void standOn(const R& document)
    {
        if (number_) {
            const auto place = std::ranges::lower_bound(listed_, document.*number_, std::less(), number_);
            const int index = int(place - listed_.begin());
            if (place == listed_.end() || place->recNo != document.recNo)
                listed_.insert(place, document);
            documents.goToIndex(index);
        } else {
            documents.goTo(document);
        }
        documents.reread();
    }

    /// Reviews it as it stands now, which is how edit() goes on to the details.
    void openDetails(const R& document)
    {
        if (const auto stored = store().reread(document)) {
            if constexpr (requires { stored->job(); })
                lastJob = stored->job();
            review(*stored);
        }
    }

    Grid<R> documents{*this, "Documents"};
    Control& addButton;
    Control& editButton;
    Control& deleteButton;
    Control& reviewButton;
    Item ends; ///< First and Last, once the register is laid out

private:
    void addAndReview()
    {
        if (const auto added = add()) {
            standOn(*added);
            openDetails(*added);
            rereadList();
        }
    }

    void remove(const R& document)
    {
        checkCanBeDeleted(document);
        if (!confirm(deleteQuestion(document)))
            return;
        store().write([&] {
            checkCanBeDeleted(document);
            erase(document);
        });
        if (number_)
            documents.goToIndex(documents.index() - 1);
    }

    void rereadList()
    {
        std::vector<R> stored;
        for (const R& document : listed_)
            if (auto found = store().reread(document))
                stored.push_back(std::move(*found));
        listed_ = std::move(stored);
    }

    RegisterWords words_;
    std::vector<R> listed_;
    DocumentNo R::*number_ = nullptr; ///< set only in a list
};

} // namespace qv

// An owner's list of attachments and its add form: JOBATTS and JOBATTADD, and their like for the other four owners.
#include "attachments/attachments.h"
#include "attachments/filing.h"
#include "library/attachment_files.h"
#include "library/colours.h"
#include "library/opening.h"
#include "platform/os/files.h"

#include <QScopedValueRollback>

namespace qv {
namespace {

constexpr int longestNameShown = 80;

// The owner's category letter picks the beginning and the caller gives the ending: a job ("J")
// with "ATTADD" becomes "JOBATTADD", a company ("C") with "ATTS" becomes "COMPANYATTS". A letter
// that is not in the table adds nothing, so the ending alone is returned.
QString formName(const AttachmentOwner& owner, const char* ending)
{
    static const QHash<QString, QString> beginnings{
        {"J", "JOB"}, {"Q", "QUOTE"}, {"N", "NCR"}, {"O", "ORDER"}, {"C", "COMPANY"}};
    return beginnings.value(owner.category) + ending;
}

// Adds documents to one owner, one at a time. Both save buttons go through save() and differ only
// in the action they pass: one returns to the file picker for the next document, the other closes
// the form.
class AddAttachment : public AppForm {
public:
    /// `showInList` is told of each attachment that is added, or found to be there already.
    AddAttachment(App& running, const AttachmentOwner& owner, const QString& type,
                  std::function<void(const QrnAtt&)> showInList)
        : AppForm(running, formName(owner, "ATTADD"), "Document Attachment File Location"), owner_(owner),
          showInList_(std::move(showInList)), folder_(nativePath(incoming())), type_(type),
          picker_(pictureButton("folder", "Choose File", [this] { pick(); }))
    {
        // A single ampersand in a button caption marks a shortcut key and is not shown, so those
        // in the folder's path are doubled.
        const QString lookIn = "Look in:" + nativePath(app.workstation.lastIncoming).replace("&", "&&");
        layOut(label([this] { return message_; }).look({.bold = true}),
               Fields{text("Location of Attachment File:", folder_).maxLength(200).width(60),
                      Row{text("File Name", name_).maxLength(50).width(44), text("Type", type_).maxLength(3).width(6),
                          picker_}},
               Buttons{button(lookIn, [this] { pickFromLastFolder(); }).shownWhen([this] { return isElsewhere(); }),
                       Stretch{}, button("Save && Continue", [this] { saveAndContinue(); }),
                       primary("Save && Return", [this] { saveAndReturn(); }), quit()});
    }

private:
    void opened() override { focus(picker_); }

    const QString& incoming() const { return app.workstation.incoming; }
    // The first test is needed because isInIncoming() is false for every folder while no incoming
    // folder is set. Without it the button would then be shown for every folder.
    bool isElsewhere() const { return !incoming().isEmpty() && !isInIncoming(folder_, incoming()); }

    void pick()
    {
        // Browsing starts in the folder now entered if it exists, and otherwise in the workshop's
        // own folder.
        const QString start = folderExists(folder_) ? located(asFolder(folder_)) : app.workshop().folder();
        // The type is put in at both places marked %1: "pdf" gives "pdf (*.pdf);;All files (*)". A
        // blank type gives no filter.
        const QString filter = type_.isBlank() ? QString() : QString("%1 (*.%1);;All files (*)").arg(type_.trimmed());
        // When no file is chosen, the three fields keep what they held.
        if (const auto path = pickFile("Select File", start, filter)) {
            const auto source = SourceDocument::at(*path);
            folder_ = nativePath(source.folder);
            name_ = source.name;
            type_ = source.type;
        }
    }

    void pickFromLastFolder()
    {
        // Set before pick(), which takes its starting folder from this field. It stays changed
        // even if the user then chooses no file.
        folder_ = nativePath(app.workstation.lastIncoming);
        pick();
    }

    void saveAndContinue()
    {
        save([this] { focus(picker_); });
    }

    void saveAndReturn()
    {
        save([this] { finish(); });
    }

    /// `then` runs once the attachment is recorded, even if its source cannot be erased.
    void save(const Action& then)
    {
        if (name_.isBlank())
            return;
        // A copy of the fields as they stand now, so that the checks, the copying and the erasing
        // at the end all concern the same document.
        const SourceDocument source{folder_, name_, type_.trimmed()};
        // The steps below rely on a refusal in check() not returning here. Coming first, it also
        // keeps a refused document from changing the remembered folder.
        check(source);
        app.workstation.lastIncoming = asFolder(folder_);

        // Puts the earlier message back however this method is left, by an exception too. That
        // also undoes the "Saving Details..." set further down.
        const QScopedValueRollback working(message_, QString("Moving File..."));
        carryOn();
        const QrnAtt added = attach(app.workshop(), owner_, source);
        message_ = "Saving Details...";
        carryOn();
        showInList_(added);
        then();
        // Last, because attach() only copies: the source may go only once the store has its copy.
        // A source from outside the incoming folder is left alone.
        clearFromIncoming(app.workshop(), source, incoming());
    }

    void check(const SourceDocument& source)
    {
        if (!fileExists(source.path()))
            refuse("The specified Attachment File cannot be found!" + crlf + '[' + nativePath(source.path()) + ']',
                   "Error");
        // An attachment already listed is shown in the list before the refusal, so the user can
        // see which row the message is about.
        const auto listed = listedAs(app.workshop(), owner_, source);
        if (listed)
            showInList_(*listed);
        refuseIfListed(listed);
    }

    AttachmentOwner owner_;
    std::function<void(const QrnAtt&)> showInList_;
    QString message_ = "Enter Name & Location of Attachment File";
    // These three hold more than the 200, 50 and 3 characters allowed in their entry fields, as a
    // picked file may have a longer path, name or type, such as "jpeg".
    Text<1024> folder_;
    Text<255> name_;
    Text<255> type_;
    Control& picker_;
};

// Shows one owner's attachments with the comments of the current row. The grid's row handler
// copies that row into shown_, comments_ and present_, and the buttons and the comments box work
// on those copies.
class AttachmentList : public AppForm {
public:
    AttachmentList(App& running, const AttachmentOwner& owner)
        : AppForm(running, formName(owner, "ATTS"), "Document Attachments"), owner_(owner)
    {
        describeRows();
        auto& comments = memo("Comments", comments_).width(40).enabledWhen([this] { return !rows_.isEmpty(); });
        comments.onLeaveChanged([this] { saveComments(); });
        layOut(label([this] { return message_; }).look({.bold = true}),
               Row{rows_, Column{comments,
                                 label("Note: You must have at least one attachment to be able to enter comments.")}},
               Buttons{primary("Add Attachment", [this] { addAttachment(); }),
                       button("View Attachment", [this] { view(); }).enabledWhen([this] { return present_; }),
                       button("Delete Attachment", [this] { deleteAttachment(); }), Stretch{}, quit()});
    }

private:
    void activated() override { focus(rows_); }

    QString dataFolder() const { return app.workshop().folder(); }

    /// A file with a long type, as JPEG, is found only by searching the whole store: too slow for every redrawing.
    bool isPresent(const QrnAtt& row)
    {
        // The entry is made empty on first use and filled through this reference. A remembered
        // path costs one look at the disk, and the store is searched only when the file is no
        // longer there. A miss leaves the entry empty, so the next call searches again and notices
        // a file that has since turned up.
        QString& path = lastFoundAt_[row.recNo];
        if (path.isEmpty() || !QFileInfo(path).isFile())
            path = attachmentFile(dataFolder(), row).value_or(QString());
        return !path.isEmpty();
    }

    void describeRows()
    {
        rows_.over(store(), QrnAtt::byKey(owner_));
        rows_.markCurrent(colour::selectedPink);
        rows_.column("Att No.", &QrnAtt::attNo);
        // Only the first line of the stored name is shown, cut to 80 characters. value(0) gives an
        // empty text when there is no line at all.
        rows_
            .column("Original File Name",
                    [](const QrnAtt& row) { return linesOf(row.origName).value(0).left(longestNameShown); })
            .width(64);
        rows_.column("Type", &QrnAtt::attExt);
        rows_.pictures({}, [this](const QrnAtt& row) { return isPresent(row) ? "tick" : "cross"; });
        rows_.onRow([this](const QrnAtt& row) {
            shown_ = row;
            comments_ = row.comments;
            // With an empty list this is false without any search, which keeps View Attachment
            // disabled.
            present_ = !rows_.isEmpty() && isPresent(row);
        });
    }

    void saveComments()
    {
        comments_ = comments_.trimmed();
        // The text is stored against shown_, so this must run while shown_ is still the row whose
        // comments were edited.
        commentOn(store(), shown_, comments_);
    }

    void addAttachment()
    {
        // Called while the add form is still open, so the list moves to each new or already listed
        // attachment behind it.
        const auto show = [this](const QrnAtt& row) {
            rows_.goTo(row);
            carryOn();
        };
        // The current row's type is offered as the type of the new document, and so also sets the
        // picker's first filter.
        AddAttachment(app, owner_, shown_.attExt, show).run();
    }

    void view()
    {
        if (const auto file = attachmentFile(dataFolder(), shown_))
            return browser(app, *file);
        // Serves only the message. The name is built from the type with an X added, so "DOC" is
        // reported as "DOCX".
        const QString lastTried = attachmentsFolder(dataFolder()) + attachmentName(shown_, shown_.attExt + "X");
        refuse("Sorry - Unable to locate Document." + crlf + "Not Found at :" + crlf + nativePath(lastTried));
    }

    void deleteAttachment()
    {
        // A copy, because the row handler overwrites shown_ whenever the grid moves to another
        // row.
        const QrnAtt doomed = shown_;
        if (rows_.isEmpty() || !confirm("Delete Attachment"))
            return;
        // Finds the row before the doomed one by reading the key backwards from it, which has to
        // happen before the deletion. Of three rows, deleting the third goes to the second.
        // Deleting the first finds nothing, and goTo() is skipped.
        const auto before = store().page(QrnAtt::byKey(owner_).reversed(), {&doomed}, 1);
        const QString folder = app.workstation.incoming.isEmpty() ? app.places.scan : app.workstation.incoming;
        // The question is asked only when there is a stored file to move. If there is none, or the
        // user declines, just the record is deleted and a stored file stays where it is.
        if (attThere(dataFolder(), doomed) &&
            confirm("Do you want to move the attached file back to " + nativePath(folder),
                    "Move file to " + nativePath(folder))) {
            const QScopedValueRollback working(message_, QString("Moving File..."));
            carryOn();
            detachInto(app.workshop(), doomed, folder);
        } else {
            detach(store(), doomed);
        }
        if (!before.empty())
            rows_.goTo(before.front());
        focus(rows_);
    }

    AttachmentOwner owner_;
    Grid<QrnAtt> rows_{*this, "Attachments"};
    QrnAtt shown_;
    Memo comments_;
    bool present_ = false;
    QHash<qint64, QString> lastFoundAt_;
    QString message_;
};

} // namespace

void showAttachments(App& app, const AttachmentOwner& owner)
{
    AttachmentList(app, owner).run();
}

} // namespace qv

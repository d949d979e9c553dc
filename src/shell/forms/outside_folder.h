// What back-up, restore, export and import share: a folder outside the workshop, which is remembered once used.
#pragma once

#include "library/app_form.h"

namespace qv {

class OutsideFolderForm : public AppForm {
protected:
    struct Captions {
        QString folder;
        QString picker;
        QString code;
        QString dataFolder;
    };

    OutsideFolderForm(App& app, const QString& name, const QString& title, Captions captions);

    Item folderFields(Item progress = {});
    void say(const QString& text);
    /// Refuses the workshop's own folder and any inside it.
    void requireOutside(const QString& same) const;
    /// No folder at all counts as the workshop's own.
    void requireNoDatabase(const QString& found) const;
    void rememberFolder();

    QString folder;
    QString message;

private:
    Captions captions_;
};

} // namespace qv

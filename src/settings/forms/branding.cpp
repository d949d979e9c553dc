// The brands under which the workshop trades, each with its own title and logo.
#include "library/forms/code_list.h"
#include "settings/forms/logo.h"
#include "settings/settings.h"

namespace qv {
namespace {

// Proposes the code and title of the brand under the cursor as a starting point. Its logo is not
// carried over, since the new row takes just these two fields from the list.
class AddBrand : public AppForm {
public:
    AddBrand(App& app, Grid<QrnPj>& list)
        : AppForm(app, "ADDBRAND", "Add Brand"),
          list_(list), brand_{.projectNo = list.row().projectNo, .projTitle = list.row().projTitle}
    {
        layOut(Fields{text("Brand", brand_.projectNo).upper(), text("Title", brand_.projTitle)},
               Buttons{primary("&Save New Brand", [this] { save(); }), quit()});
    }

private:
    void save()
    {
        require(brand_.projectNo, "Sorry - you must enter a new 'Brand'", "Error");
        // The check for a duplicate and the insert share one write. The inserted row is handed to
        // goTo, which puts the cursor on the new brand; a duplicate is refused before the insert
        // is reached.
        list_.goTo(store().write([this] {
            if (store().any(QrnPj::byKey(brand_.projectNo))) {
                list_.goToFirst();
                refuseAt(brand_.projectNo, "Sorry - Brand Already exists", "Error");
            }
            return store().insert(brand_);
        }));
        finish();
    }

    Grid<QrnPj>& list_;
    QrnPj brand_;
};

class Branding : public AppForm {
public:
    // The parameter is called `running` so that `app` inside the lambdas below means the form's
    // member, which is reached through `this`; a parameter of that name would hide it.
    explicit Branding(App& running) : AppForm(running, "BRANDING", "Branding")
    {
        brands_.over(store(), QrnPj::byKey());
        brands_.column("Brand", &QrnPj::projectNo);
        brands_.column("Title", &QrnPj::projTitle).editable().width(44);
        defaultColumn(store(), brands_, QrnPj::byKey());

        const auto change = [this](const QrnPj& brand) { changeLogo(app, brand, "*.bmp"); };
        // Clearing is stored at once and without a question, unlike deleting, which asks first.
        const auto clear = [this](const QrnPj& brand) { store().update(brand, [](QrnPj& row) { row.logo.clear(); }); };
        layOut(Row{brands_, Group("Report Logo", picture(brands_.shows(&QrnPj::logo)).named("Logo").width(34).lines(8),
                                  button("&Change Report Logo", brands_.forCurrent(change)),
                                  button("C&lear Report Logo", brands_.forCurrent(clear)))},
               Buttons{primary("&Add Brand", [this] { AddBrand(app, brands_).run(); }),
                       button("&Delete", brands_.forCurrent([this](const QrnPj& brand) { remove(brand); })), Stretch(),
                       quit()});
        keepCursorIn(brands_);
    }

private:
    void remove(const QrnPj& brand)
    {
        // The open workshop has a row in this same table, under app.project. Delete passes over
        // that row without a message, because the running program still depends on it.
        if (brand.projectNo != app.project && confirm("Delete Brand [" + brand.projectNo.padded() + ']'))
            deleteFromList(store(), brands_, QrnPj::byKey(), brand);
    }

    Grid<QrnPj> brands_{*this, "Brands"};
};

} // namespace

void editBrands(App& app)
{
    Branding(app).run();
}

} // namespace qv

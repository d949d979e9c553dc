// The base of the system's forms: a form that knows the App.
#pragma once

#include "library/app.h"
#include "platform/forms/grid.h"

namespace qv {

class AppForm : public Form {
public:
    AppForm(App& running, const QString& name, const QString& title) : Form(name, title), app(running) {}

    Store& store() const { return app.store(); }
    const Settings& settings() const { return app.settings; }

    App& app;
};

/// A form with a result, which is nothing when the user quits: `if (auto job = AddJob(app).run()) ...`.
template <class Result> class Dialog : public AppForm {
public:
    using AppForm::AppForm;

    std::optional<Result> run()
    {
        Form::run();
        return std::move(result_);
    }

    void finish(Result result)
    {
        result_ = std::move(result);
        Form::finish();
    }

private:
    std::optional<Result> result_;
};

} // namespace qv

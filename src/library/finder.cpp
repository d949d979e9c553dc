/*
 * Builds the criteria boxes of the finders, bound directly to the criteria they fill in, so a
 * search sees what was typed without copying it.
 */
#include "library/finder.h"

namespace qv {

Form::Item criterionBox(Form& form, const QString& caption, TextCriterion& criterion, int letters, bool upper)
{
    Control& box = form.text(caption, criterion.text).maxLength(letters).width(36);
    if (upper)
        box.upper();
    return Form::Row{
        box, form.options({}, criterion.where, {"Starts", "Ends", "Contains"}).across().named("Match " + caption)};
}

Control& soughtCustomerBox(AppForm& form, const QString& caption)
{
    FindCriteria& criteria = form.app.findCriteria;
    return customerBox(form, caption, criteria.nameRef).onLeave([&form, &criteria] {
        // A blank entry has to clear the prefix, or the one from the previous customer would go on
        // limiting the search.
        criteria.prefix = criteria.nameRef.isBlank()
                              ? JobPrefix()
                              : form.store().get(QrnNm::byKey().beginningWith(criteria.nameRef)).prefix;
    });
}

} // namespace qv

// Choosing the report logo of the workshop or of a brand.
#pragma once

#include "library/app.h"

namespace qv {

/// `patterns` are the file types offered, as "*.bmp". The picture is stored at once; a file that is none is refused.
void changeLogo(App& app, const QrnPj& brand, const QString& patterns);

} // namespace qv

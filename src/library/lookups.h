// Every look-up and decoder.
#pragma once

#include "library/lookups/companies.h"
#include "library/lookups/decoders.h"
#include "library/lookups/documents.h"
#include "library/lookups/items.h"
#include "library/lookups/parameters.h"

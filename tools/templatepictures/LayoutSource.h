#pragma once

#include "tools/templatepictures/Layout.h"

#include <optional>

// The layout of a built-in template, by its id; none for an unknown id.
std::optional<Layout> templateLayout(int templateId);

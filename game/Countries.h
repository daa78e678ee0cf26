#pragma once

#include <array>

constexpr int CountryCount = 34;

/// The countries in which a soldier stands. The index is that of the country's image on the map.
constexpr std::array<const char*, CountryCount> CountryNames = {
    "United Kingdom", "Ireland",        "Norway",   "Sweden",      "Finland", "Portugal",
    "Spain",          "France",         "Belgium",  "Netherlands", "Denmark", "Germany",
    "Poland",         "Czech Republic", "Belarus",  "Italy",       "Austria", "Hungary",
    "Ukraine",        "Greece",         "Russia",   "Romania",     "Turkey",  "Yugoslavia",
    "Latvia",         "Switzerland",    "Bulgaria", "Slovenia",    "Croatia", "Bosnia and Herzogovena",
    "Lithuania",      "Estonia",        "Albania",  "Slovakia",
};

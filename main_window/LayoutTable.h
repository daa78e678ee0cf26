#pragma once

#include "controls/Twips.h"
#include "game/modTavik.h"

/// The outer size of the main window at which the LayoutTable applies unchanged.
constexpr float DesignWidth = 12000;
constexpr float DesignHeight = 9000;

/// The quiz box does not stretch. It starts here, and returns here when it is out of reach.
constexpr TwipRect QuizBoxDesign = {375, 2805, 6915, 3495};

/// The places of everything that stretches with the main window. The map picture is drawn to agree with
/// them: whoever moves a soldier must look at assets/map.png too.
namespace LayoutTable {

constexpr TwipRect imgBackGround = {0, 0, 12000, 6300};

constexpr std::array<TwipRect, CountryCount> Europe = {{
    {7680, 3255, 255, 360},  // United Kingdom
    {7080, 3135, 300, 405},  // Ireland
    {8880, 2160, 285, 405},  // Norway
    {9360, 2265, 285, 390},  // Sweden
    {10665, 1665, 315, 420}, // Finland
    {7080, 4680, 375, 495},  // Portugal
    {7560, 4680, 375, 495},  // Spain
    {8160, 4080, 375, 495},  // France
    {8355, 3480, 210, 345},  // Belgium
    {8580, 3120, 210, 390},  // Netherlands
    {8880, 2715, 300, 420},  // Denmark
    {8880, 3345, 375, 495},  // Germany
    {9840, 3165, 330, 450},  // Poland
    {9360, 3420, 435, 435},  // Czech Republic
    {10680, 3120, 375, 495}, // Belarus
    {9075, 4260, 285, 435},  // Italy
    {9195, 3720, 375, 495},  // Austria
    {9990, 3810, 315, 435},  // Hungary
    {10920, 3720, 375, 495}, // Ukraine
    {10170, 4875, 345, 420}, // Greece
    {11160, 2640, 375, 495}, // Russia
    {10500, 4035, 270, 390}, // Romania
    {11085, 4965, 360, 450}, // Turkey
    {10035, 4290, 300, 420}, // Yugoslavia
    {10635, 2520, 375, 495}, // Latvia
    {8730, 3900, 300, 375},  // Switzerland
    {10665, 4440, 210, 360}, // Bulgaria
    {9450, 4005, 270, 360},  // Slovenia
    {9555, 4200, 285, 405},  // Croatia
    {9780, 4365, 255, 375},  // Bosnia and Herzogovena
    {10200, 2640, 375, 495}, // Lithuania
    {10440, 2235, 285, 420}, // Estonia
    {9960, 4680, 210, 345},  // Albania
    {9735, 3675, 300, 405},  // Slovakia
}};

constexpr std::array<TwipRect, MostSoldiers> Crest = {{
    {960, 5040, 465, 465},
    {1440, 5040, 465, 465},
    {1800, 5040, 465, 465},
    {2160, 5040, 465, 465},
    {2520, 5160, 465, 465},
    {2880, 5400, 465, 465},
    {3120, 5400, 465, 465},
    {3480, 5400, 465, 465},
    {3960, 5280, 465, 465},
    {360, 3960, 465, 465},
    {1080, 4320, 465, 465},
    {1920, 4440, 465, 465},
    {3240, 4680, 465, 465},
    {600, 3480, 465, 465},
    {1920, 3720, 465, 465},
}};

constexpr TwipRect Label6 = {255, 6450, 3975, 1215};
constexpr TwipRect Label8 = {6675, 6540, 4605, 480};

constexpr TwipRect imgFinale(int index)
{
    return {750.0f * index, 7470, 750, 840};
}

} // namespace LayoutTable

/// A place of the table in a window of this outer size. Each direction stretches by itself.
constexpr TwipRect Scaled(const TwipRect& place, TwipSize window)
{
    const float WidthFactor = window.width / DesignWidth;
    const float HeightFactor = window.height / DesignHeight;
    return {place.left * WidthFactor, place.top * HeightFactor, place.width * WidthFactor,
            place.height * HeightFactor};
}

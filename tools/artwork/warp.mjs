// The soldiers' places are fixed by the game's layout, so the insets are bent a little
// until each soldier stands on his own country. The pulls were fitted together and partly
// cancel one another: after changing one, or an inset's projection, redraw the map and run
// the test Content.EverySoldierStandsInHisOwnCountry.

// Each pull is [x, y, sigma, dx, dy], in logical pixels: it moves (x, y) by (dx, dy) and
// fades with distance as a Gaussian. Wide pulls shift regions; narrow ones ease one border.
export const EUROPE_WARP = [
  [520, 233, 30, -3.4, -2.74], // United Kingdom
  [482, 227, 30, 2.47, 3.46], // Ireland
  [601, 162, 30, -0.67, 1.54], // Norway
  [484, 334, 30, 0.04, 0.5], // Portugal
  [564, 247, 30, -4.31, 3.92], // Belgium
  [579, 226, 30, 1.73, -2.5], // Netherlands
  [602, 200, 30, 3.47, 1.82], // Denmark
  [638, 247, 30, 9.9, -0.37], // Czech Republic
  [724, 230, 30, 0.16, 3.03], // Belarus
  [625, 270, 30, -14.12, -5.59], // Austria
  [676, 273, 30, 2.1, 4.22], // Hungary
  [740, 270, 30, -0.89, 0.21], // Ukraine
  [689, 344, 30, 12.07, 0.47], // Greece
  [679, 305, 30, 3.63, -0.67], // Yugoslavia
  [721, 190, 30, 3.34, 5.59], // Latvia
  [592, 277, 30, 1.58, 2.81], // Switzerland
  [639, 283, 30, 9.87, -3.35], // Slovenia
  [646, 298, 30, 0.7, 9.22], // Croatia
  [660, 308, 30, 10.64, -4.73], // Bosnia and Herzogovena
  [692, 198, 30, -3.39, -3.69], // Lithuania
  [705, 168, 30, -0.86, -5.6], // Estonia
  [671, 327, 30, -20.39, 2.68], // Albania
  [659, 263, 30, -13.18, -2.04], // Slovakia
  [669, 318, 4, -0.75, -0.31], // Albania
  [625, 281, 4, -0.16, 0.77], // Austria
  [568, 251, 4, 1.91, 2.19], // Belgium
  [645, 295, 4, 1.78, 1.33], // Croatia
  [641, 301, 4, -0.13, -1.27], // Croatia
  [601, 205, 4, 0.32, 0.69], // Denmark
  [707, 178, 4, -0.06, 0.53], // Estonia
  [704, 165, 4, -0.03, -0.38], // Estonia
  [723, 182, 4, 0.03, -0.8], // Latvia
  [696, 193, 4, 0.03, -0.8], // Lithuania
  [577, 220, 4, -0.19, -1.61], // Netherlands
  [582, 233, 4, 0.53, 0.04], // Netherlands
  [659, 270, 4, 0.16, 0.6], // Slovakia
  [641, 279, 4, -0.59, -3.1], // Slovenia
  [641, 289, 4, -0.27, 2.59], // Slovenia
  [594, 284, 4, 0.21, 1.54], // Switzerland
  [597, 271, 4, -1.07, -1.51], // Switzerland
];

export const CANADA_WARP = [
  [79, 357, 30, -2.47, 6.62], // home place 0
  [111, 357, 30, 1.22, -0.07], // home place 1
  [183, 365, 30, -10.14, 0.13], // home place 4
  [207, 381, 30, 3.68, 1.08], // home place 5
  [247, 381, 30, 3.94, 1.07], // home place 7
  [279, 373, 30, -3.52, 7.06], // home place 8
  [200, 384, 16, 0, 3.2], // the Great Lakes, clear of home places 4 and 5
];

export function warp(x, y, pulls) {
  let [warpedX, warpedY] = [x, y];
  for (const [pullX, pullY, sigma, dx, dy] of pulls) {
    const weight = Math.exp(-((x - pullX) ** 2 + (y - pullY) ** 2) / (2 * sigma ** 2));
    warpedX += weight * dx;
    warpedY += weight * dy;
  }
  return [warpedX, warpedY];
}

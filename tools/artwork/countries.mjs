// Country outlines from Natural Earth (public domain), under the game's names.

import { createRequire } from "node:module";
import { geoContains } from "d3-geo";
import { feature, merge } from "topojson-client";

const atlas = createRequire(import.meta.url)("world-atlas/countries-50m.json");

// Where the game's name for a territory is not the atlas's.
const GAME_NAMES = {
  "Åland": "Finland",
  "Bosnia and Herz.": "Bosnia and Herzogovena",
  "Czechia": "Czech Republic",
  "Kosovo": "Yugoslavia",
  "Montenegro": "Yugoslavia",
  "N. Cyprus": "Cyprus",
  "Serbia": "Yugoslavia",
};

const CRIMEA = [34.1, 45.0];

function countryOf(polygon, atlasName) {
  // The atlas files Crimea under Russia.
  if (atlasName === "Russia" && geoContains(feature(atlas, polygon), CRIMEA)) return "Ukraine";
  return GAME_NAMES[atlasName] ?? atlasName;
}

const polygonsByCountry = new Map();
for (const { type, arcs, properties } of atlas.objects.countries.geometries) {
  if (properties.name === "Antarctica") continue; // only a sliver would show
  for (const rings of type === "Polygon" ? [arcs] : arcs) {
    const polygon = { type: "Polygon", arcs: rings };
    const name = countryOf(polygon, properties.name);
    polygonsByCountry.set(name, [...(polygonsByCountry.get(name) ?? []), polygon]);
  }
}

// Name -> GeoJSON outline. Merging removes the borders inside a country.
export const countries = new Map(
  [...polygonsByCountry].map(([name, polygons]) => [name, merge(atlas, polygons)]),
);

// Writes the map to standard output as SVG.
// Usage: node draw_map.mjs COLOURS_FILE    (lines of "#rrggbb Country")

import { readFileSync } from "node:fs";
import { geoPath } from "d3-geo";
import { countries } from "./countries.mjs";
import { lakes } from "./lakes.mjs";
import { HEIGHT, WIDTH, canada, europe, world } from "./views.mjs";

const SEA = "#66ffff";
const QUIET_LAND = "#e9e6da";
const BORDER = "#47525a";
const FAINT_BORDER = "#93aaa8";
const FRAME = "#000000";

function readColours(file) {
  const colours = new Map();
  for (const line of readFileSync(file, "utf8").trim().split(/\r?\n/)) {
    const [, colour, name] = line.match(/^(#[0-9a-f]{6}) (.+)$/) ?? [];
    if (!countries.has(name)) throw new Error(`${file}: not a colour and a country: ${line}`);
    colours.set(name, colour);
  }
  return colours;
}

function box({ left, top, right, bottom }) {
  return `x="${left}" y="${top}" width="${right - left}" height="${bottom - top}"`;
}

// Countries that have no entry in `colours` are drawn as quiet land.
function drawView({ frame, projection }, colours, border) {
  const path = geoPath(projection);
  const shapes = [...countries].map(([name, outline]) => {
    const fill = colours.get(name) ?? QUIET_LAND;
    // Canada is dark enough to need no border, and one would grey its many small islands.
    const stroke = name === "Canada" ? fill : border;
    return `<path fill="${fill}" stroke="${stroke}" d="${path(outline) ?? ""}"/>`;
  });
  // A shore has the line of a coast, so in Canada it is drawn over in Canada's colour.
  const shores = path(lakes);
  const inCanada = `canada-${frame.left}`;
  shapes.push(
    `<path fill="${SEA}" stroke="${border}" d="${shores}"/>`,
    `<clipPath id="${inCanada}"><path d="${path(countries.get("Canada"))}"/></clipPath>`,
    `<path fill="none" stroke="${colours.get("Canada")}" clip-path="url(#${inCanada})" d="${shores}"/>`,
  );
  // The inner <svg> clips to the frame; the group moves its origin back to the picture's.
  return `<rect ${box(frame)} fill="${SEA}"/>
    <svg ${box(frame)}>
      <g transform="translate(${-frame.left} ${-frame.top})"
         stroke-width="0.4" stroke-linejoin="round">${shapes.join("\n")}</g>
    </svg>`;
}

function drawInset(view, colours) {
  return `${drawView(view, colours, BORDER)}
    <rect ${box(view.frame)} fill="none" stroke="${FRAME}" stroke-width="2"/>`;
}

const colours = readColours(process.argv[2]);
const canadaOnly = new Map([["Canada", colours.get("Canada")]]);

console.log(`<svg xmlns="http://www.w3.org/2000/svg" width="${WIDTH}" height="${HEIGHT}">
  ${drawView(world, canadaOnly, FAINT_BORDER)}
  ${drawInset(canada, canadaOnly)}
  ${drawInset(europe, colours)}
</svg>`);

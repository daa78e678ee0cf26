// Where the world and its two insets lie in the picture, in its logical pixels.

import { geoAzimuthalEqualArea, geoEquirectangular, geoTransform } from "d3-geo";
import { CANADA_WARP, EUROPE_WARP, warp } from "./warp.mjs";

export const WIDTH = 800;
export const HEIGHT = 420;

const DEGREES_PER_RADIAN = 180 / Math.PI;

// Puts a projection's centre at `origin`, with its own scale along each axis, then warps it.
function placed(projection, { origin: [left, top], scale: [scaleX, scaleY], pulls = [] }) {
  projection.scale(scaleX).translate([0, 0]).precision(0.1);
  const placement = geoTransform({
    point(x, y) {
      this.stream.point(...warp(left + x, top + (y * scaleY) / scaleX, pulls));
    },
  });
  return { stream: (output) => projection.stream(placement.stream(output)) };
}

// Cut at the Bering Strait. Canada shows between the game's top bar and its own inset,
// Europe and Africa between the two insets.
export const world = {
  frame: { left: 0, top: 0, right: WIDTH, bottom: HEIGHT },
  projection: placed(geoEquirectangular().rotate([-11, 0]), {
    origin: [WIDTH / 2, 257],
    scale: [WIDTH / (2 * Math.PI), 2.52 * DEGREES_PER_RADIAN],
  }),
};

export const canada = {
  frame: { left: 6, top: 156, right: 346, bottom: 419 },
  projection: placed(geoAzimuthalEqualArea().rotate([92, -60]).clipAngle(45), {
    origin: [166, 305.5],
    scale: [379.3, 339.9],
    pulls: CANADA_WARP,
  }),
};

export const europe = {
  frame: { left: 452, top: 52, right: 792, bottom: 392 },
  projection: placed(geoEquirectangular().rotate([-15, 0]).center([0, 52]), {
    origin: [638.5, 232],
    scale: [6.8 * DEGREES_PER_RADIAN, 9.0 * DEGREES_PER_RADIAN],
    pulls: EUROPE_WARP,
  }),
};

// Sun positions seen from a set of places, computed once with the npm package
// astronomia 4.2.0 (Meeus's algorithms with the complete VSOP87D Earth series):
//   npm install astronomia@4.2.0 && node generate_astronomia.mjs <this folder>
// Writes transit_astronomia.tsv. The observer is the one the sun transits use: the
// geocentric latitude of a WGS84 point at height 0, the longitude, Saemundsson's
// refraction at 1010 mbar and 10 degrees C (astronomia's form, whose pressure and
// temperature factor is then 1), and every Julian day used as it stands (no Delta T).
import fs from 'fs'
import path from 'path'
import { planetposition, solar, sidereal, coord, globe, refraction, julian } from 'astronomia'
import vsop87Dearth from 'astronomia/data/vsop87Dearth'

const out = process.argv[2] || '.'
const D = Math.PI / 180
const earth = new planetposition.Planet(vsop87Dearth)

// WGS84: geocentric latitude of a point on the ellipsoid.
const f = 1 / 298.257223563
const e2 = f * (2 - f)
const geocentric = (phi) => Math.atan((1 - e2) * Math.tan(phi * D)) / D

// Both hemispheres, the tropics, inside the polar circles, near the date line.
const places = [
  ['Paris', 48.8566, 2.3522], ['Sydney', -33.8688, 151.2093], ['Quito', -0.1807, -78.4678],
  ['Honolulu', 21.3069, -157.8583], ['Dhaka', 23.8103, 90.4125], ['Tromso', 69.6492, 18.9553],
  ['Longyearbyen', 78.2232, 15.6267], ['McMurdo', -77.8463, 166.6683], ['Ushuaia', -54.8019, -68.303],
  ['Suva', -18.1248, 178.4501]
]
const dates = [[2009, 1, 16], [2009, 3, 17], [2009, 6, 21], [2009, 9, 17], [2009, 12, 21], [1985, 6, 21], [2030, 12, 21], [2075, 3, 20]]
// Minutes after the start of the day: stored samples of a 10-minute transit, and
// instants between samples for the exact computation.
const minutes = [0, 190, 360, 540, 720, 900, 1080, 1260, 1440, 437.3, 1001.7]

const fmt = (x) => (typeof x === 'string' ? x : x.toPrecision(17))
const rows = ['place\tstart_jd\tminutes\tjd\tlatitude_deg\tgeocentric_latitude_deg\tlongitude_deg\tazimuth_deg\ttrue_altitude_deg\tapparent_elevation_deg']
for (const [name, lat, lon] of places) {
  const psi = geocentric(lat)
  for (const [y, m, d] of dates) {
    const start = julian.CalendarGregorianToJD(y, m, d)
    for (const k of minutes) {
      const jd = start + k / 1440
      const eq = solar.apparentEquatorialVSOP87(earth, jd)
      const hz = new coord.Equatorial(eq.ra, eq.dec).toHorizontal(new globe.Coord(psi * D, -lon * D), sidereal.apparent(jd))
      const az = (((hz.az / D + 180) % 360) + 360) % 360 // from the north towards the east
      const alt = hz.alt / D
      const apparent = alt >= -1 ? alt + refraction.saemundsson(hz.alt) / D : NaN
      rows.push([name, start, k, jd, lat, psi, lon, az, alt, apparent].map(fmt).join('\t'))
    }
  }
}
fs.writeFileSync(path.join(out, 'transit_astronomia.tsv'), rows.join('\n') + '\n')

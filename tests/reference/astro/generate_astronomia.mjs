// Reference values for the astronomy layer, computed once with the npm package
// astronomia 4.2.0 (a port of Meeus's algorithms that ships the complete VSOP87D
// Earth series of Bretagnon & Francou). Run from a folder where astronomia is installed:
//   npm install astronomia@4.2.0 && node generate_astronomia.mjs <this folder>
// Writes sun_astronomia.tsv, horizontal_astronomia.tsv and solstices_astronomia.tsv.
// Every Julian day is handed to every function as it stands (no Delta T), as the
// system does.
import fs from 'fs'
import path from 'path'
import { planetposition, solar, nutation, sidereal, coord, globe, refraction, solstice, julian } from 'astronomia'
import vsop87Dearth from 'astronomia/data/vsop87Dearth'

const out = process.argv[2] || '.'
const D = Math.PI / 180

// Meeus's appendix III keeps the VSOP87D Earth terms down to these amplitudes
// (units of 1e-8 rad or AU); selecting them from the complete series gives the
// truncated theory at full coefficient precision. The counts are Meeus's.
const keep = {
  L: [[24.75, 64], [5.9, 34], [1.7, 20], [0.5, 7], [0.5, 3], [0.2, 1]],
  B: [[25, 5], [5, 2]],
  R: [[25, 40], [6, 10], [2, 6], [1, 2], [0.5, 1]]
}
const full = vsop87Dearth
const truncated = { name: 'earth', type: 'D', L: {}, B: {}, R: {} }
for (const c of ['L', 'B', 'R']) {
  keep[c].forEach(([threshold, count], k) => {
    const terms = full[c][String(k)].filter((t) => Math.abs(t[0]) * 1e8 >= threshold)
    if (terms.length !== count) throw new Error(`${c}${k}: ${terms.length} terms, expected ${count}`)
    truncated[c][String(k)] = terms
  })
}
const earthFull = new planetposition.Planet(full)
const earthTrunc = new planetposition.Planet(truncated)

const deg = (r) => r / D
const norm360 = (x) => ((x % 360) + 360) % 360
const fmt = (x) => x.toPrecision(17)

// Instants: several years 1950-2100, seasons and times of day.
const instants = []
for (const y of [1950, 1962, 1977, 1987, 1992, 2000, 2008, 2009, 2021, 2036, 2050, 2068, 2083, 2100]) {
  for (const [m, d, h] of [[1, 3, 0], [3, 20, 6.25], [5, 9, 11.5], [6, 21, 12], [8, 14, 17.75], [9, 23, 18], [11, 2, 21.1], [12, 21, 3.5]]) {
    instants.push(julian.CalendarGregorianToJD(y, m, d + h / 24))
  }
}

let rows = ['jd\tlambda_trunc_deg\tbeta_trunc_deg\tR_trunc_au\tlambda_full_deg\tbeta_full_deg\tR_full_au\tdpsi_arcsec\tdeps_arcsec\tmean_obliquity_deg\tgmst_h\tgast_h']
for (const jd of instants) {
  const t = solar.apparentVSOP87(earthTrunc, jd)
  const f = solar.apparentVSOP87(earthFull, jd)
  const [dpsi, deps] = nutation.nutation(jd)
  rows.push([jd, norm360(deg(t.lon)), deg(t.lat), t.range, norm360(deg(f.lon)), deg(f.lat), f.range,
    deg(dpsi) * 3600, deg(deps) * 3600, deg(nutation.meanObliquityLaskar(jd)),
    sidereal.mean(jd) / 3600, sidereal.apparent(jd) / 3600].map(fmt).join('\t'))
}
fs.writeFileSync(path.join(out, 'sun_astronomia.tsv'), rows.join('\n') + '\n')

// Horizontal coordinates of the apparent sun (truncated theory) for observers in both
// hemispheres, the tropics and inside the polar circles. Azimuth from the south towards
// the west, true altitude, and Saemundsson's refraction at that altitude (astronomia's
// form is for 1010 mbar and 10 degrees C, where the pressure and temperature factor is 1).
const observers = [[48.8566, 2.3522], [-33.8688, 151.2093], [-0.1807, -78.4678], [23.4, 90.4],
  [69.6492, 18.9553], [-77.8463, 166.6683], [78.2232, 15.6267], [-54.8019, -68.303]]
rows = ['jd\tlat_deg\tlon_east_deg\tazimuth_south_deg\taltitude_deg\trefraction_deg']
instants.forEach((jd0, i) => {
  for (let k = 0; k < observers.length; k += 2) {
    const [lat, lon] = observers[(k + i) % observers.length]
    const jd = jd0 + k * 0.137
    const eq = solar.apparentEquatorialVSOP87(earthTrunc, jd)
    const st = sidereal.apparent(jd)
    const g = new globe.Coord(lat * D, -lon * D) // astronomia counts longitudes westwards
    const hz = new coord.Equatorial(eq.ra, eq.dec).toHorizontal(g, st)
    const alt = deg(hz.alt)
    const refr = alt >= -1 ? deg(refraction.saemundsson(hz.alt)) : NaN
    rows.push([jd, lat, lon, norm360(deg(hz.az)), alt, refr].map(fmt).join('\t'))
  }
})
fs.writeFileSync(path.join(out, 'horizontal_astronomia.tsv'), rows.join('\n') + '\n')

// Solstices: Meeus's ch. 27 method and astronomia's iteration on the complete VSOP87.
rows = ['year\tjune_meeus_jde\tjune_vsop87_jde\tdecember_meeus_jde\tdecember_vsop87_jde']
for (let y = 1950; y <= 2100; y += 5) {
  rows.push([y, solstice.june(y), solstice.june2(y, earthFull), solstice.december(y), solstice.december2(y, earthFull)].map(fmt).join('\t'))
}
fs.writeFileSync(path.join(out, 'solstices_astronomia.tsv'), rows.join('\n') + '\n')

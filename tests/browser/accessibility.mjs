// The page as assistive technology and a system's high contrast theme
// make it: axe-core's audit, what a screen reader is told of an element,
// forced colours in each browser, and the contrast between two colours.
import fs from "node:fs";
import { createRequire } from "node:module";
import { FIREFOX } from "./harness.mjs";

const AXE = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// The rules of WCAG 2.2 at levels A and AA, by axe-core's tags.
const WCAG_AA = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa"];

async function withAxe(page) {
  if (!(await page.evaluate(() => "axe" in window))) await page.evaluate(AXE);
}

// What axe-core finds against WCAG 2.2 A and AA on the page as it stands,
// one line for each element: the rule, the element, and why.
export async function audit(page) {
  await withAxe(page);
  const violations = await page.evaluate(
    (tags) => window.axe.run(document, { runOnly: { type: "tag", values: tags } }).then((r) => r.violations),
    WCAG_AA,
  );
  return violations.flatMap((v) =>
    v.nodes.map((n) => `${v.id}: ${n.target.join(" ")}: ${n.failureSummary.replace(/\s+/g, " ")}`),
  );
}

// What a screen reader is told of the element that `selector` names: its
// role, name and description, a no-break space heard as any space.
// Chromium's own accessibility tree says it; Firefox's is out of its
// driver's reach, so there axe-core works it out from the page as a
// browser does.
export async function spoken(page, selector) {
  if (!FIREFOX) {
    const node = await page.accessibility.snapshot({ root: await page.$(selector), interestingOnly: false });
    const heard = (text) => (text ?? "").replaceAll("\u00a0", " ");
    return { role: node.role, name: heard(node.name), description: heard(node.description) };
  }
  await withAxe(page);
  return page.$eval(selector, (e) => {
    window.axe.setup(document);
    const described = window.axe.commons.dom.idrefs(e, "aria-describedby");
    const said = {
      role: window.axe.commons.aria.getRole(e),
      name: window.axe.commons.text.accessibleText(e),
      description: described.map((d) => d.textContent.replace(/\s+/g, " ").trim()).join(" "),
    };
    window.axe.teardown();
    return said;
  });
}

// The name of every button a screen reader meets on the page, in order.
export async function buttonNames(page) {
  if (!FIREFOX) {
    const names = [];
    const walk = (node) => {
      if (node.role === "button") names.push(node.name);
      node.children?.forEach(walk);
    };
    walk(await page.accessibility.snapshot());
    return names;
  }
  await withAxe(page);
  return page.evaluate(() => {
    window.axe.setup(document);
    const names = [...document.querySelectorAll("button")]
      .filter((b) => window.axe.commons.dom.isVisibleToScreenReaders(b))
      .map((b) => window.axe.commons.text.accessibleText(b));
    window.axe.teardown();
    return names;
  });
}

// A dark high contrast theme, as Windows' "Aquatic", for Firefox, which
// then forces it on every page: the page's background, its text, links,
// buttons, what is unavailable, and what is selected.
export const FORCED_FIREFOX = {
  "browser.display.document_color_use": 2,
  "browser.display.use_system_colors": false,
  "browser.display.background_color": "#202020",
  "browser.display.foreground_color": "#ffffff",
  "browser.anchor_color": "#75e9fc",
  "browser.visited_color": "#75e9fc",
  "ui.buttonface": "#202020",
  "ui.buttontext": "#ffffff",
  "ui.graytext": "#a6a6a6",
  "ui.highlight": "#8ee3f0",
  "ui.highlighttext": "#263b50",
};

// Forced colours for the page. Firefox forces them from the preferences
// above, given at its launch; chromium's DevTools protocol emulates its
// own light theme, page by page.
export async function forceColours(page) {
  if (FIREFOX) return;
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setEmulatedMedia", { features: [{ name: "forced-colors", value: "active" }] });
}

// The colours of the system's theme that the page is given, as computed
// colours: Canvas, CanvasText, ButtonText, ...
export function systemColours(page) {
  return page.evaluate(() => {
    const probe = document.createElement("span");
    document.body.append(probe);
    const colours = {};
    for (const name of ["Canvas", "CanvasText", "ButtonFace", "ButtonText", "GrayText"]) {
      probe.style.color = name;
      colours[name] = getComputedStyle(probe).color;
    }
    probe.remove();
    return colours;
  });
}

// The relative luminance of a computed colour, "rgb(r, g, b)", as WCAG
// defines it.
function luminance(colour) {
  const [r, g, b] = colour
    .match(/[\d.]+/g)
    .slice(0, 3)
    .map((c) => {
      const s = Number(c) / 255;
      return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

// WCAG's contrast ratio of two computed colours, from 1 to 21.
export function contrast(a, b) {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

// The toolbar: the core's buttons (toolbar.h) with their pictures, taken from the system's
// standard images drawn here or from the program's strip.
import { STRIP_BACKDROP, TOOLBAR_PICTURES } from "./vocabulary.js";

const stripImages = [];

function stockImage(shapes) {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">${shapes}</svg>`;
  return "data:image/svg+xml," + encodeURIComponent(svg);
}

export function loadStrip() {
  const strip = new Image();
  strip.src = "images/toolbar.bmp";
  return strip.decode().then(() => {
    const canvas = document.createElement("canvas");
    canvas.width = strip.width;
    canvas.height = strip.height;
    const context = canvas.getContext("2d", { willReadFrequently: true });
    context.drawImage(strip, 0, 0);
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height);
    const d = pixels.data;
    for (let i = 0; i < d.length; i += 4) {
      if (d[i] === STRIP_BACKDROP[0] && d[i + 1] === STRIP_BACKDROP[1] &&
          d[i + 2] === STRIP_BACKDROP[2]) d[i + 3] = 0;
    }
    context.putImageData(pixels, 0, 0);
    const size = canvas.height;
    const one = document.createElement("canvas");
    one.width = one.height = size;
    for (let x = 0; x + size <= canvas.width; x += size) {
      one.getContext("2d").clearRect(0, 0, size, size);
      one.getContext("2d").drawImage(canvas, x, 0, size, size, 0, 0, size, size);
      stripImages.push(one.toDataURL());
    }
    for (const image of document.querySelectorAll("#toolbar img[data-tag]")) {
      showPicture(image, Number(image.dataset.tag));
    }
  }).catch(() => {});
}

function showPicture(image, tag) {
  const picture = TOOLBAR_PICTURES[tag];
  image.dataset.tag = tag;
  image.src = picture.stock ? stockImage(picture.stock) : stripImages[picture.strip] || "";
}

export function addToolbarButton(tag, command, tooltip, choose) {
  const bar = document.getElementById("toolbar");
  if (!TOOLBAR_PICTURES[tag]) {
    const gap = document.createElement("span");
    gap.className = "separator";
    bar.append(gap);
    return;
  }
  const button = document.createElement("button");
  button.type = "button";
  button.title = tooltip;
  button.setAttribute("aria-label", tooltip);
  button.dataset.command = command;
  const image = document.createElement("img");
  image.alt = "";
  showPicture(image, tag);
  button.append(image);
  button.addEventListener("click", () => choose(command));
  bar.append(button);
}

export function setToolbarImage(command, tag) {
  const image = document.querySelector(`#toolbar button[data-command="${command}"] img`);
  if (image) showPicture(image, tag);
}

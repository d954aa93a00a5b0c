// The toolbar: the core's buttons (toolbar.h) with their pictures, taken from the system's
// standard images drawn here or from the program's strip.
import { vocabulary } from "./vocabulary.js";

// The system's standard pictures, by the core's stock names, drawn here.
const STOCK = {
  fileNew: '<path d="M3 1h7l4 4v10H3z" fill="#fff" stroke="#000"/><path d="M10 1v4h4" fill="none" stroke="#000"/>',
  fileSave: '<path d="M1.5 1.5h13v13h-13z" fill="#2a52be" stroke="#000"/><path d="M4 2h8v5H4z" fill="#fff"/><path d="M5 10h6v4H5z" fill="#c0c0c0"/>',
  fileOpen: '<path d="M1 4h5l1 1h6v9H1z" fill="#e8c35a" stroke="#000"/><path d="M3 8h12l-2 6H1z" fill="#f6dc8a" stroke="#000"/>',
  undo: '<path d="M6 3 2 7l4 4V8.5h4a3 3 0 0 1 0 6H7v-2h3a1 1 0 0 0 0-2H6z" fill="#1f6fd0" stroke="#000" stroke-width=".6"/>',
  redo: '<path d="M10 3l4 4-4 4V8.5H6a3 3 0 0 0 0 6h3v-2H6a1 1 0 0 1 0-2h4z" fill="#1f6fd0" stroke="#000" stroke-width=".6"/>',
};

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
    const backdrop = vocabulary.stripBackdrop;
    for (let i = 0; i < d.length; i += 4) {
      if (d[i] === backdrop[0] && d[i + 1] === backdrop[1] && d[i + 2] === backdrop[2]) d[i + 3] = 0;
    }
    context.putImageData(pixels, 0, 0);
    // The pictures are encoded away from the page's thread (toBlob), off the game's start.
    const size = canvas.height;
    const pictures = [];
    for (let x = 0; x + size <= canvas.width; x += size) {
      const one = document.createElement("canvas");
      one.width = one.height = size;
      one.getContext("2d").drawImage(canvas, x, 0, size, size, 0, 0, size, size);
      pictures.push(new Promise((resolve) => one.toBlob(resolve)));
    }
    return Promise.all(pictures);
  }).then((blobs) => {
    for (const blob of blobs) stripImages.push(blob ? URL.createObjectURL(blob) : "");
    for (const image of document.querySelectorAll("#toolbar img[data-tag]")) {
      showPicture(image, Number(image.dataset.tag));
    }
  }).catch(() => {});
}

function showPicture(image, tag) {
  const picture = vocabulary.pictures[tag];
  image.dataset.tag = tag;
  image.src = picture.stock ? stockImage(STOCK[picture.stock]) : stripImages[picture.strip] || "";
}

const hasPicture = (tag) => {
  const picture = vocabulary.pictures[tag];
  return picture && (picture.stock || picture.strip >= 0);
};

export function addToolbarButton(tag, command, tooltip, choose) {
  const bar = document.getElementById("toolbar");
  if (!hasPicture(tag)) {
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

// brantic-cli bench in the browser: its output lines once the program has ended. Asked for
// twice a second: a check at every animation frame keeps the browser drawing frames, which on
// one core slows the bench it waits for by a sixth.
export async function runBenchPage(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById("state").textContent.startsWith("done"),
                             null, { timeout: 600000, polling: 500 });
  const output = await page.locator("#output").textContent();
  await page.close();
  return output;
}

// "bench: NODES nodes, SECONDS s, RATE nodes/s" as numbers.
export function benchSummary(output) {
  const match = /bench: (\d+) nodes, ([\d.]+) s, (\d+) nodes\/s/.exec(output);
  return match && { nodes: Number(match[1]), seconds: Number(match[2]), rate: Number(match[3]) };
}

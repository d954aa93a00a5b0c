// Runs every browser scenario against the built site: node run_all.mjs BUILD_DIR CLI [NAME...]
// BUILD_DIR holds site/ and bench/; CLI is a native brantic-cli. Screenshots of failures go to
// the scratch folder, which is printed.
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { benchSummary, runBenchPage } from "./bench_page.mjs";
import { TestFailure, TestSkipped, launchBrowser, startServer } from "./harness.mjs";
import { SCENARIOS } from "./scenarios.mjs";
import { REVIEW_SCENARIOS } from "./review_scenarios.mjs";
import { ROUND_THREE_SCENARIOS } from "./round_three_scenarios.mjs";
import { WEB_APP_SCENARIOS } from "./web_app_scenarios.mjs";

// The node total of the bench, the same in every build of the engine.
const BENCH_SIGNATURE = 70351117;

async function benchSignature(env, browser) {
  const summary = benchSummary(await runBenchPage(browser.context, env.benchUrl));
  if (!summary || summary.nodes !== BENCH_SIGNATURE) {
    throw new TestFailure(`the bench gives ${JSON.stringify(summary)}`);
  }
}

const [buildDir, cli, ...only] = process.argv.slice(2);
const server = await startServer(path.resolve(buildDir));
const env = {
  url: `${server.url}site/index.html`,
  benchUrl: `${server.url}bench/index.html`,
  tmp: mkdtempSync(path.join(tmpdir(), "brantic-web-test-")),
  cli: path.resolve(cli),
};
console.log(`scratch folder ${env.tmp}`);
const all = [...SCENARIOS, ...WEB_APP_SCENARIOS, ...ROUND_THREE_SCENARIOS, ...REVIEW_SCENARIOS,
  ["brantic-cli bench gives its signature", benchSignature]];
const chosen = all.filter(([name]) => !only.length || only.some((word) => name.includes(word)));
const failed = [];
for (const [name, scenario, options] of chosen) {
  const browser = await launchBrowser(options);
  const start = Date.now();
  try {
    await scenario(env, browser);
    console.log(`PASS ${name} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
  } catch (error) {
    if (error instanceof TestSkipped) {
      console.log(`SKIP ${name}: ${error.message}`);
      await browser.close();
      continue;
    }
    failed.push(name);
    console.log(`FAIL ${name}: ${error.message}`);
    const page = browser.context.pages()[0];
    if (page) {
      const shot = path.join(env.tmp, `${name.replace(/\W+/g, "-")}.png`);
      await page.screenshot({ path: shot }).catch(() => {});
    }
  }
  await browser.close();
}
server.stop();
console.log(`${chosen.length - failed.length} passed, ${failed.length} failed`);
process.exit(failed.length ? 1 : 0);

// Solves the steady-state hydraulics of an EPANET input file with the EPANET 2.2
// engine and prints the flow of every link, in L/s, as one JSON object by link ID;
// with "cargas", the head of every node instead, in m, by node ID.
//
//   node resolve.mjs REDE.inp [cargas]
//
// Exits 1, with EPANET's message and report on stderr, when the engine rejects
// the file or cannot solve it, and when the file's flows are not in L/s.
import { readFileSync } from "node:fs";
import { CountType, FlowUnits, LinkProperty, NodeProperty, Project } from "epanet-js";
import { Workspace } from "epanet-js/slim";
import { EpanetEngine } from "epanet-js/engines/v2.2";

const [caminho, oQue] = process.argv.slice(2);
if (!caminho || (oQue !== undefined && oQue !== "cargas")) {
  console.error("uso: node resolve.mjs REDE.inp [cargas]");
  process.exit(2);
}

// The engine's own loader fetches its .wasm by URL, which node cannot do for
// a file: it gets the bytes instead.
const motor = new URL("EpanetEngine.wasm", import.meta.resolve("epanet-js/engines/v2.2"));
const ws = new Workspace();
await ws.loadModuleVersion(() => EpanetEngine({ wasmBinary: readFileSync(motor) }));

const projeto = new Project(ws);
try {
  ws.writeFile("rede.inp", readFileSync(caminho));
  projeto.open("rede.inp", "rede.rpt", "");
  if (projeto.getFlowUnits() !== FlowUnits.LPS)
    throw new Error("as vazões do arquivo não estão em L/s (Units LPS)");
  projeto.solveH();
  const valores = {};
  if (oQue === "cargas")
    for (let i = 1; i <= projeto.getCount(CountType.NodeCount); ++i)
      valores[projeto.getNodeId(i)] = projeto.getNodeValue(i, NodeProperty.Head);
  else
    for (let i = 1; i <= projeto.getCount(CountType.LinkCount); ++i)
      valores[projeto.getLinkId(i)] = projeto.getLinkValue(i, LinkProperty.Flow);
  projeto.close();
  console.log(JSON.stringify(valores));
} catch (erro) {
  console.error(`EPANET: ${erro.message}`);
  try {
    projeto.close(); // writes out what the report holds
  } catch {
    // Nothing was open.
  }
  try {
    console.error(ws.readFile("rede.rpt"));
  } catch {
    // No report was written: the message above is all there is.
  }
  process.exit(1);
}
